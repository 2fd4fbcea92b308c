// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// The menu loop: show the menu, read one answer, run the chosen demonstration,
// until the answer 9.
//
// The menu goes through std::cout, the demonstrations through printf and puts.
// iostreams stay synchronised with stdio (the default), so both write through
// the one stdout buffer in program order, on a terminal, a pipe or a file;
// std::cin stays tied to std::cout, so the prompt is flushed before each read.
//
// Output that cannot be written (a full disk, a closed descriptor, a reader
// that has gone while SIGPIPE is ignored) and input that cannot be read (a
// directory, a closed descriptor, an I/O error) end the program with status 1
// and one line on standard error, instead of a run that looks successful. The
// end of input is no error: the program ends as after the answer 9.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "Demos.h"

namespace {

// Flushes standard output; false, with the reason on standard error, when
// anything written so far was not accepted. After a failed flush std::cout
// writes nothing more, so errno still holds the cause when this looks at it.
bool AusgabeGeschrieben() {
    std::cout.flush();
    if (std::cout.good() && std::ferror(stdout) == 0) {
        return true;
    }
    const int fehler = errno;
    std::fprintf(stderr, "Fehler beim Schreiben der Ausgabe: %s\n", std::strerror(fehler));
    return false;
}

// After an extraction found no answer: true at the end of input; false, with
// the reason on standard error, when standard input could not be read. The
// synchronised std::cin reads through stdio, whose error indicator tells the
// two apart, and errno still holds the cause of the failed read.
bool EingabeZuEnde() {
    if (std::ferror(stdin) == 0) {
        return true;
    }
    const int fehler = errno;
    std::fprintf(stderr, "Fehler beim Lesen der Eingabe: %s\n", std::strerror(fehler));
    return false;
}

}  // namespace

int main() {
    char cWahl = 0;
    // No choice before the first digit; any value but 9 keeps the loop going.
    int wahl = -1;

    while (wahl != 9) {
        std::cout << std::endl << std::endl;
        std::cout << "Hauptmenue" << std::endl << std::endl;
        std::cout << "1: 9x^4 -y^4 +2y^2" << std::endl;
        std::cout << "2: 83521y^8 +578x^2y^4 -2x^4+2x^6-x^8" << std::endl;
        std::cout << "9: Ende" << std::endl;
        std::cout << "Eingabe: ";

        // No answer is read for a prompt that never reached the user.
        if (!AusgabeGeschrieben()) {
            return 1;
        }
        // Extraction skips white space and leaves the rest of the line for the
        // next passes. At end of input no answer can ever come again: end as
        // after the answer 9 instead of showing the menu forever.
        if (!(std::cin >> cWahl)) {
            return EingabeZuEnde() ? 0 : 1;
        }

        // Anything but a digit leaves the previous choice and runs nothing.
        if (cWahl >= '0' && cWahl <= '9') {
            wahl = cWahl - '0';
            if (wahl == 1) {
                DemoQuartic();
            } else if (wahl == 2) {
                DemoOctic();
            }
        }
    }
    // Nothing is written after the last prompt, which was flushed above.
    return 0;
}
