// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include "ExpectedOutput.h"

namespace expected {

namespace {

template <size_t N>
std::string Joined(const char* const (&lines)[N], bool lastLineEnds) {
    std::string text;
    for (size_t i = 0; i < N; ++i) {
        text += lines[i];
        if (i + 1 < N || lastLineEnds) {
            text += '\n';
        }
    }
    return text;
}

}  // namespace

std::string Menu() { return Joined(kMenuLines, false); }
std::string Quartic() { return Joined(kQuarticLines, true); }
std::string Octic() { return Joined(kOcticLines, true); }

std::string Transcript(std::string_view parts) {
    std::string text;
    for (const char part : parts) {
        switch (part) {
            case 'M': text += Menu(); break;
            case 'Q': text += Quartic(); break;
            case 'O': text += Octic(); break;
            default: text += "<unknown part>"; break;
        }
    }
    return text;
}

std::string OnTerminal(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        if (c == '\n') {
            shown += '\r';
        }
        shown += c;
    }
    return shown;
}

}  // namespace expected
