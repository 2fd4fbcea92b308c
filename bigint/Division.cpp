// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// Increment, and long division by repeated subtraction of shifted multiples
// of the argument; no quotient digit is estimated.
#include <cstdio>

#include <bigint/BigInt.h>

namespace {

// The passes below count on normalised operands: with leading zero positions
// the length-first comparisons pick other multiples than the values suggest,
// and a subtraction loop could then run for an astronomically long time. A
// normalised value is its own normal form, so this changes nothing for it.
BigInt Normalised(const BigInt& value) {
    BigInt ret(value);
    const int32_t significant = value.SignificantDigits();
    ret.length = significant > 0 ? significant : 1;
    return ret;
}

// Writes the line for a left operand below the argument or a zero argument;
// true when the division cannot go on.
bool RefusedDivision(const BigInt& u, const BigInt& v) {
    if (u.IsLess(v)) {
        std::puts("Fehler, Divident zu gro\xDF");
        return true;
    }
    if (v.SignificantDigits() == 0) {
        std::puts("Fehler: Division durch Null");
        return true;
    }
    return false;
}

// The largest v × 10^count not above `divisor`, as the pass's `dividend`.
BigInt GrownDividend(const BigInt& v, const BigInt& divisor, int32_t& count) {
    BigInt dividend(v);
    count = 0;
    while (dividend.length < divisor.length) {
        BigInt temp(dividend);
        temp.ShiftLeft();
        if (!temp.IsLessEqual(divisor)) {
            break;
        }
        dividend.ShiftLeft();
        ++count;
    }
    return dividend;
}

}  // namespace

void BigInt::Increment() {
    int32_t p = 0;
    while (p < MaxDigits && digits[p] >= 9) {
        digits[p] = 0;
        ++p;
    }
    // The carry left the top position: the value wraps round to zero.
    if (p == MaxDigits) {
        return;
    }
    digits[p] += 1;
    if (p >= length) {
        length = p + 1;
    }
}

BigInt BigInt::Div(const BigInt& other) const {
    if (RefusedDivision(*this, other)) {
        return BigInt("0");
    }
    const BigInt v = Normalised(other);
    BigInt divisor = Normalised(*this);
    BigInt ret("0");
    int32_t count = 0;
    int32_t previousCount = 0;
    bool firstPass = true;
    while (v.IsLessEqual(divisor)) {
        const BigInt dividend = GrownDividend(v, divisor, count);
        // The quotient descends by as many positions as the multiple shrank.
        if (!firstPass) {
            for (int32_t k = count; k < previousCount; ++k) {
                ret.ShiftLeft();
            }
        }
        firstPass = false;
        while (dividend.IsLessEqual(divisor)) {
            divisor = divisor.Sub(dividend);
            ret.Increment();
        }
        if (divisor.IsLess(v)) {
            for (int32_t k = 0; k < count; ++k) {
                ret.ShiftLeft();
            }
            break;
        }
        previousCount = count;
    }
    const int32_t significant = ret.SignificantDigits();
    ret.length = significant > 0 ? significant : 1;
    return ret;
}

BigInt BigInt::Mod(const BigInt& other) const {
    if (RefusedDivision(*this, other)) {
        return BigInt("0");
    }
    const BigInt v = Normalised(other);
    BigInt divisor = Normalised(*this);
    int32_t count = 0;
    while (v.IsLessEqual(divisor)) {
        const BigInt dividend = GrownDividend(v, divisor, count);
        while (dividend.IsLessEqual(divisor)) {
            divisor = divisor.Sub(dividend);
        }
        if (divisor.IsLess(v)) {
            break;
        }
    }
    return divisor;
}
