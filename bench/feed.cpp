// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// feed FILE PROGRAM [ARG ...]: runs PROGRAM with FILE as its standard input.
// bench/compare times whole runs with hyperfine without a shell in between
// (a shell's start would dwarf a run of about a millisecond), and every
// program it compares starts through feed alike, so the ratios stay fair.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: feed FILE PROGRAM [ARG ...]\n", stderr);
        return 2;
    }
    const int input = open(argv[1], O_RDONLY);
    if (input < 0 || dup2(input, STDIN_FILENO) < 0) {
        std::perror(argv[1]);
        return 127;
    }
    close(input);
    execv(argv[2], argv + 2);
    std::perror(argv[2]);
    return 127;
}
