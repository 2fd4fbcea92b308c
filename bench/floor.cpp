// The floor of a polydemo run: the same menu loop with the same stream writes,
// flushes and reads, and for the answers 1 and 2 the demonstrations' lines as
// fixed text, one puts per line, so that it writes exactly the bytes that
// polydemo writes and computes nothing. The instructions of a polydemo run
// minus those of this one are polydemo's own work: its arithmetic and the
// formatting of its numbers.
#include <cstdio>
#include <iostream>
#include <iterator>

#include "ExpectedOutput.h"

namespace {

template <size_t N>
void PutLines(const char* const (&lines)[N]) {
    for (const char* line : lines) {
        std::puts(line);
    }
}

}  // namespace

int main() {
    constexpr size_t prompt = std::size(expected::kMenuLines) - 1;
    char cWahl = 0;
    int wahl = -1;

    while (wahl != 9) {
        for (size_t i = 0; i < prompt; ++i) {
            std::cout << expected::kMenuLines[i] << std::endl;
        }
        std::cout << expected::kMenuLines[prompt];
        // polydemo checks the flush before each read.
        std::cout.flush();
        if (!std::cout.good() || std::ferror(stdout) != 0) {
            return 1;
        }

        if (!(std::cin >> cWahl)) {
            return 0;
        }
        if (cWahl >= '0' && cWahl <= '9') {
            wahl = cWahl - '0';
            if (wahl == 1) {
                PutLines(expected::kQuarticLines);
            } else if (wahl == 2) {
                PutLines(expected::kOcticLines);
            }
        }
    }
    return 0;
}
