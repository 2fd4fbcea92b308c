#pragma once

#include <gmpxx.h>

#include <string>

#include "BigInt.h"

// The decimal digits of a value without leading zeros ("0" for zero), to
// hold a BigInt result against GMP's before a benchmark runs.
inline std::string Decimal(const BigInt& value) {
    std::string text;
    for (int32_t p = value.length - 1; p >= 0; --p) {
        if (!text.empty() || value.digits[p] != 0) {
            text += static_cast<char>('0' + value.digits[p]);
        }
    }
    return text.empty() ? "0" : text;
}

inline std::string Decimal(const mpz_class& value) { return value.get_str(); }

inline std::string Decimal(long value) { return std::to_string(value); }
