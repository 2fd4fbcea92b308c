// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// Arithmetic beyond 64 bits through the library's header and library: a
// product of two 30-digit values, their quotient and remainder, 2^100 by
// doubling and the square root of 10^49. The consumer's own BigInt.h stands
// beside the library's without either hiding the other.
#include <bigint/BigInt.h>

#include "BigInt.h"

static_assert(consumer::kOwnBigIntHeader, "the consumer's own BigInt.h");

int main() {
    const BigInt a("123456789012345678901234567890");
    const BigInt b("987654321098765432109876543210");
    a.Times(b).Print("a*b");
    b.Div(a).Print("b/a");
    b.Mod(a).Print("b%a");

    const BigInt zwei("2");
    BigInt p("1");
    for (int i = 0; i < 100; ++i) {
        p = p.Times(zwei);
    }
    p.Print("2^100");

    const BigInt n("10000000000000000000000000000000000000000000000000");
    n.Sqrt().Print("sqrt(10^49)");
    return 0;
}
