// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// What polydemo writes, in one place for every check of it: the menu pass and
// the output of each demonstration, line by line. The lines are constants
// that cost nothing at start-up, so that the floor program of the instruction
// count can write them too.

#include <string>
#include <string_view>

namespace expected {

// One pass of the menu. Every line ends in a newline except the prompt, after
// which the program waits for the answer.
inline constexpr const char* kMenuLines[] = {
    "",
    "",
    "Hauptmenue",
    "",
    "1: 9x^4 -y^4 +2y^2",
    "2: 83521y^8 +578x^2y^4 -2x^4+2x^6-x^8",
    "9: Ende",
    "Eingabe: ",
};

// Answer 1: 9x^4 - y^4 + 2y^2 at x = 10864, y = 18817. Both arguments carry
// the label "X: ", and Print adds its own ": ".
inline constexpr const char* kQuarticLines[] = {
    "9x^4 -y^4 +2y^2",
    "X: : 10864",
    "X: : 18817",
    "Loesung: 1",
    "",
    "Errechnet: : 1",
    "",
    "",
    "Links: : 125372284530501122",
    "",
    "",
    "Rechts: : 125372284530501121",
};

// Answer 2: 83521y^8 + 578x^2y^4 - 2x^4 + 2x^6 - x^8 at x = 9478657,
// y = 2298912. The value is printed unsigned; the digit count is the left
// side's (56), not the difference's (15).
inline constexpr const char* kOcticLines[] = {
    "83521y^8 +578x^2y^4 -2x^4+2x^6-x^8",
    "X: : 9478657",
    "X: : 2298912",
    "Loesung: -179 689 877 047 297",
    "",
    "Errechnet: : 179689877047297",
    "",
    "",
    "Links (+): : 65159007934734221440265638295470621662663609975464140803",
    "",
    "",
    "Rechts (-): : 65159007934734221440265638295470621662663430285587093506",
    "",
    "Stellenanzahl 56",
    "",
};

std::string Menu();
std::string Quartic();
std::string Octic();

// The whole output for a sequence of parts: 'M' a menu pass, 'Q' the quartic
// demonstration, 'O' the octic one. "MQM" is the output for the answers 1, 9.
std::string Transcript(std::string_view parts);

// The same bytes as a terminal shows them: its output processing turns every
// newline into carriage return and newline.
std::string OnTerminal(std::string_view text);

}  // namespace expected
