// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// polydemo_transcript PARTS: writes to standard output the bytes polydemo
// must write, part by part (M a menu pass, Q the quartic demonstration, O the
// octic one), so that scripts can compare a run of an installed or packaged
// polydemo with the one copy of the expected lines.
#include <cstdio>
#include <string>
#include <string_view>

#include "ExpectedOutput.h"

int main(int argc, char** argv) {
    const std::string_view parts = argc == 2 ? argv[1] : "";
    if (argc != 2 || parts.find_first_not_of("MQO") != std::string_view::npos) {
        std::fputs("usage: polydemo_transcript PARTS (M menu, Q quartic, O octic; MQMOM for the answers 1 2 9)\n",
                   stderr);
        return 2;
    }
    const std::string text = expected::Transcript(parts);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::perror("polydemo_transcript");
        return 1;
    }
    return 0;
}
