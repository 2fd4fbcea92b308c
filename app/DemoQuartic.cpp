// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// 9x^4 - y^4 + 2y^2 at x = 10864, y = 18817.
//
// BigInt is unsigned, so the value is formed as (9x^4 + 2y^2) - y^4: the
// positive terms first, the negative one subtracted last. Every power is a
// chain of Times from its coefficient (or base) to the right.
#include <cstdio>

#include <bigint/BigInt.h>
#include "Demos.h"

void DemoQuartic() {
    const BigInt x("10864");
    const BigInt y("18817");
    const BigInt neun("9");
    const BigInt zwei("2");
    BigInt erg("0");

    std::puts("9x^4 -y^4 +2y^2");
    x.Print("X: ");
    y.Print("X: ");
    // The text ends in a newline and puts adds one: an empty line follows.
    std::puts("Loesung: 1\n");

    {
        const BigInt y4 = y.Times(y).Times(y).Times(y);
        // Add may clear positions above the length of its operand, so the
        // operand is a named, non-const value.
        BigInt zweiY2 = zwei.Times(y).Times(y);
        erg = neun.Times(x).Times(x).Times(x).Times(x).Add(zweiY2).Sub(y4);
    }
    erg.Print("Errechnet: ");
    std::puts("\n");

    {
        BigInt zweiY2 = zwei.Times(y).Times(y);
        erg = neun.Times(x).Times(x).Times(x).Times(x).Add(zweiY2);
    }
    erg.Print("Links: ");
    std::puts("\n");

    erg = y.Times(y).Times(y).Times(y);
    erg.Print("Rechts: ");
}
