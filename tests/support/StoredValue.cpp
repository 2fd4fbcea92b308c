// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include "StoredValue.h"

namespace testsupport {

std::string Shown(const BigInt& value) {
    std::string text;
    for (int32_t p = value.length - 1; p >= 0; --p) {
        text += static_cast<char>('0' + value.digits[p]);
    }
    return text;
}

BigInt FromShown(std::string_view shown) {
    BigInt value(std::string(shown).c_str());
    if (shown.empty()) {
        value.length = 0;
    }
    return value;
}

mpz_class ValueOf(const BigInt& value) {
    const std::string shown = Shown(value);
    return shown.empty() ? mpz_class(0) : mpz_class(shown, 10);
}

bool CleanAboveLength(const BigInt& value) {
    for (int32_t p = value.length; p < BigInt::MaxDigits; ++p) {
        if (value.digits[p] != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace testsupport
