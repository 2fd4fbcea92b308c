// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include "Cases.h"

#include <cctype>
#include <cstdio>

namespace testsupport {

namespace {

// A piece of more than ten letters and digits as its first three and its
// count ("125_18d"): names stay short, and a clash would fail at once.
void AppendPiece(std::string& name, const std::string& piece) {
    if (!name.empty()) {
        name += '_';
    }
    name += piece.size() > 10 ? piece.substr(0, 3) + "_" + std::to_string(piece.size()) + "d" : piece;
}

}  // namespace

std::string NamePart(std::string_view form) {
    if (form.empty()) {
        return "empty";
    }
    std::string name;
    std::string plain;  // letters and digits not yet appended
    size_t i = 0;
    while (i < form.size()) {
        const unsigned char c = static_cast<unsigned char>(form[i]);
        size_t run = 1;
        while (i + run < form.size() && form[i + run] == form[i]) {
            ++run;
        }
        if (run < 5 && std::isalnum(c) != 0) {
            plain.append(run, static_cast<char>(c));
            i += run;
            continue;
        }
        if (!plain.empty()) {
            AppendPiece(name, plain);
            plain.clear();
        }
        std::string piece;
        if (std::isalnum(c) != 0) {
            piece = std::string(1, static_cast<char>(c));
        } else if (c == '-') {
            piece = "minus";
        } else if (c == ' ') {
            piece = "blank";
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "x%02X", c);
            piece = hex;
        }
        if (run >= 5) {
            piece += "x" + std::to_string(run);
            i += run;
        } else {
            ++i;
        }
        AppendPiece(name, piece);
    }
    if (!plain.empty()) {
        AppendPiece(name, plain);
    }
    return name;
}

std::string CaseName(std::string_view u, std::string_view operation, std::string_view v) {
    return NamePart(u) + "_" + std::string(operation) + "_" + NamePart(v);
}

}  // namespace testsupport
