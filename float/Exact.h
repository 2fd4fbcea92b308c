// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <bigint/BigInt.h>
#include "Forms.h"

namespace floateval {

// The polynomial's exact value at a point, by the demonstrations' chains of
// products: every power a chain of Times from its coefficient (or base) to the
// right, the terms of each sign summed apart, since BigInt has no sign.
//   quartic: links = 9x^4 + 2y^2, rechts = y^4, value = links - rechts
//   octic:   links = 2x^4 + x^8 (the negative terms negated),
//            rechts = 83521y^8 + 578x^2y^4 + 2x^6, value = rechts - links
struct Exact {
    BigInt links;
    BigInt rechts;
    // Every monomial's magnitude, in the order the polynomial's name lists them.
    std::vector<BigInt> monomials;
    // The digits of the largest value met on the way: a power, a product, a
    // sum or a side.
    int32_t largestDigits;
    // The value, with a minus sign when negative.
    std::string value;
};

// nullopt when a value on the way would not fit in BigInt's 100 digits; every
// product and sum is formed by checked_mul and checked_add, which refuse such
// a value, so no digit is ever lost.
std::optional<Exact> EvaluateExact(Polynomial polynomial, const BigInt& x, const BigInt& y);

// At the demonstration's point, where every value has at most 56 digits, so
// nothing is checked: the members Times and Add form it, as in the
// demonstrations.
Exact EvaluateExact(Polynomial polynomial);

// Whether a double is exactly the decimal integer `exact` (with its sign).
bool Equals(double value, const std::string& exact);

}  // namespace floateval
