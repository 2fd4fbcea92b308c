#pragma once

// What the fuzz target knows about a BigInt without asking the class: a plain
// snapshot of its fields, the invariants every value must keep, its value as a
// GMP integer, and the order tests worked out on the stored form. Nothing here
// calls a member of BigInt, so a fault in the class cannot hide itself in the
// reference.

#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "BigInt.h"

struct StoredForm {
    int32_t digits[BigInt::MaxDigits];
    int32_t length;
};

StoredForm Snapshot(const BigInt& x);

// Every field exactly as in the snapshot, the positions above the length included.
bool SameAs(const BigInt& x, const StoredForm& f);

// Empty when 0 <= length <= 100, every digit is 0..9 and every position from
// the length up holds 0; otherwise what is broken.
std::string BrokenInvariant(const BigInt& x);

// "length 3: 007", and whatever breaks the invariants, for failure reports.
std::string Describe(const StoredForm& f);

// Top used position non-zero, or length 1.
bool IsNormalised(const StoredForm& f);

// Highest used position holding a non-zero digit, plus one; 0 if none.
int32_t Significant(const StoredForm& f);

// The value of the used positions. Expects the invariants.
mpz_class ValueOf(const StoredForm& f);

// Number of decimal digits of a non-negative value; 0 for 0.
int32_t DecimalDigits(const mpz_class& value);

// 10^n, for n from 0 to 2 * MaxDigits + 1.
const mpz_class& PowerOfTen(int32_t n);

// Empty when x has exactly `length` used positions holding `value` (so value
// must be below 10^length) and zeros above; otherwise what differs.
std::string FormMismatch(const BigInt& x, const mpz_class& value, int32_t length);

// The stored form the text constructor must give for `text` (up to its NUL):
// only the rightmost 100 characters count, every character is one position,
// a non-digit stores 0, the empty text is zero of length 1.
StoredForm FormOfText(const char* text);

// The order tests on the stored form: the length first, then the digits from
// the top, position 0 last and always (it holds 0 for length 0).
bool ModelIsLess(const StoredForm& a, const StoredForm& b);
bool ModelIsEqual(const StoredForm& a, const StoredForm& b);

// The zero test on the stored form: length 0, or length 1 holding 0.
bool ModelIsZero(const StoredForm& f);

// The line Print writes for `label`.
std::string PrintedLine(const char* label, const StoredForm& f);
