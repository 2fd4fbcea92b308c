// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include "StoredForm.h"

#include <cstring>

namespace fuzz {

namespace {

constexpr int32_t kMax = BigInt::MaxDigits;

}  // namespace

void CopyFields(const BigInt& from, BigInt& to) {
    std::memcpy(to.digits, from.digits, sizeof(to.digits));
    to.length = from.length;
}

bool SameFields(const BigInt& x, const BigInt& y) {
    return x.length == y.length && std::memcmp(x.digits, y.digits, sizeof(x.digits)) == 0;
}

std::string BrokenInvariant(const BigInt& x) {
    if (x.length < 0 || x.length > kMax) {
        return "length " + std::to_string(x.length) + " outside 0..100";
    }
    for (int32_t p = 0; p < kMax; ++p) {
        if (x.digits[p] < 0 || x.digits[p] > 9) {
            return "position " + std::to_string(p) + " holds " + std::to_string(x.digits[p]);
        }
        if (p >= x.length && x.digits[p] != 0) {
            return "position " + std::to_string(p) + " above the length holds " + std::to_string(x.digits[p]);
        }
    }
    return {};
}

std::string Describe(const BigInt& x) {
    std::string s = "length " + std::to_string(x.length) + ": ";
    const int32_t used = x.length < 0 ? 0 : (x.length > kMax ? kMax : x.length);
    for (int32_t p = used - 1; p >= 0; --p) {
        const int32_t d = x.digits[p];
        s += (d >= 0 && d <= 9) ? std::string(1, static_cast<char>('0' + d)) : "[" + std::to_string(d) + "]";
    }
    std::string above;
    for (int32_t p = used; p < kMax; ++p) {
        if (x.digits[p] != 0) {
            above += " " + std::to_string(p) + "=" + std::to_string(x.digits[p]);
        }
    }
    if (!above.empty()) {
        s += " (above the length:" + above + ")";
    }
    return s;
}

bool IsNormalised(const BigInt& x) { return x.length == 1 || (x.length > 1 && x.digits[x.length - 1] != 0); }

void SetLength(BigInt& x, int32_t length) {
    x.length = length;
    for (int32_t p = length; p < kMax; ++p) {
        x.digits[p] = 0;
    }
}

}  // namespace fuzz
