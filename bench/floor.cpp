// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// The floor of a polydemo run: polydemo's own menu loop (main.cpp, compiled
// and linked alike) with demonstrations that write their lines as fixed text,
// one puts per line, so that it writes exactly the bytes that polydemo writes
// and computes nothing. The instructions of a polydemo run minus those of this
// one are polydemo's own work: its arithmetic and the formatting of its
// numbers.
#include <cstdio>

#include "Demos.h"
#include "ExpectedOutput.h"

namespace {

template <size_t N>
void PutLines(const char* const (&lines)[N]) {
    for (const char* line : lines) {
        std::puts(line);
    }
}

}  // namespace

void DemoQuartic() { PutLines(expected::kQuarticLines); }

void DemoOctic() { PutLines(expected::kOcticLines); }
