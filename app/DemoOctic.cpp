// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// 83521y^8 + 578x^2y^4 - 2x^4 + 2x^6 - x^8 at x = 9478657, y = 2298912.
//
// BigInt is unsigned, so the two sides are formed apart, the negative terms
// with their signs reversed on the left (x^8 + 2x^4), the positive terms on
// the right, and the right is subtracted from the left. That yields the
// polynomial's value negated, 179689877047297, printed without a sign.
#include <cstdio>

#include <bigint/BigInt.h>
#include "Demos.h"

void DemoOctic() {
    const BigInt A("83521");
    const BigInt B("578");
    const BigInt x("9478657");
    const BigInt y("2298912");
    const BigInt zwei("2");
    BigInt erg1("0");
    BigInt erg2("0");
    BigInt erg("0");

    std::puts("83521y^8 +578x^2y^4 -2x^4+2x^6-x^8");
    x.Print("X: ");
    y.Print("X: ");
    // The text ends in a newline and puts adds one: an empty line follows.
    std::puts("Loesung: -179 689 877 047 297\n");

    // Add may clear positions above the length of its operand, so each
    // operand of an Add is a named, non-const value.
    {
        BigInt x8 = x.Times(x).Times(x).Times(x).Times(x).Times(x).Times(x).Times(x);
        erg1 = zwei.Times(x).Times(x).Times(x).Times(x).Add(x8);
    }
    {
        BigInt zweiX6 = zwei.Times(x).Times(x).Times(x).Times(x).Times(x).Times(x);
        BigInt bX2Y4 = B.Times(x).Times(x).Times(y).Times(y).Times(y).Times(y);
        erg2 = A.Times(y).Times(y).Times(y).Times(y).Times(y).Times(y).Times(y).Times(y).Add(bX2Y4).Add(zweiX6);
    }
    erg = erg1.Sub(erg2);

    erg.Print("Errechnet: ");
    std::puts("\n");
    erg1.Print("Links (+): ");
    std::puts("\n");
    erg2.Print("Rechts (-): ");
    // The digit count is that of the left side, not of the difference.
    std::printf("\nStellenanzahl %d\n\n", static_cast<int>(erg1.SignificantDigits()));
}
