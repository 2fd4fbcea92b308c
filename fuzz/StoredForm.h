// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// What the fuzz target reads from a BigInt's fields beyond its value: every
// field at once, the positions above the length included, the invariants
// every value must keep, and descriptions for failure reports. Nothing here
// calls a member of BigInt, so a fault in the class cannot hide in a snapshot.

#include <cstdint>
#include <string>

#include <bigint/BigInt.h>

namespace fuzz {

// Writes every field of `from` into `to` directly, bypassing the class's
// copy operations, so that `to` is a faithful snapshot.
void CopyFields(const BigInt& from, BigInt& to);

// Every field the same, the positions above the length included.
bool SameFields(const BigInt& x, const BigInt& y);

// Empty when 0 <= length <= 100, every digit is 0..9 and every position from
// the length up holds 0; otherwise what is broken.
std::string BrokenInvariant(const BigInt& x);

// "length 3: 007", and whatever breaks the invariants, for traces and reports.
std::string Describe(const BigInt& x);

// Top used position non-zero, or length 1.
bool IsNormalised(const BigInt& x);

// Sets the length as a caller may, clearing the positions above it.
void SetLength(BigInt& x, int32_t length);

}  // namespace fuzz
