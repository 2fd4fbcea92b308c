// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// A BigInt as text and as a GMP integer, read from its fields alone, so that
// a fault in the class cannot hide in the way a test looks at it.

#include <gmpxx.h>

#include <string>
#include <string_view>

#include <bigint/BigInt.h>

namespace testsupport {

// The used positions from the top, as Print shows them: the stored form,
// length included, in one readable string ("007" is 7 of length 3, "" length 0).
std::string Shown(const BigInt& value);

// The value whose stored form reads `shown` from the top: leading zeros are
// kept, and the empty string stands for zero of length 0.
BigInt FromShown(std::string_view shown);

// The number the used positions hold.
mpz_class ValueOf(const BigInt& value);

// True when every position from `length` up to the capacity holds 0.
bool CleanAboveLength(const BigInt& value);

}  // namespace testsupport
