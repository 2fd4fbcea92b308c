// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// What each operation must give, stated in terms of numbers and lengths and
// worked out with GMP, never by repeating the class's digit loops: a model
// that repeated them would share their faults. Every operand must keep the
// invariants (BrokenInvariant is empty).

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

#include <bigint/BigInt.h>

namespace fuzz::model {

// A stored form as a number and a length; the used positions hold the value
// with zeros above its top digit.
struct Form {
    mpz_class value;
    int32_t length;
};

// The used positions from the top, as testsupport::Shown writes them; empty
// when the value needs more positions than the length (a fault of the model).
std::string Shown(const Form& form);

// Number of decimal digits of a non-negative value; 0 for 0.
int32_t DecimalDigits(const mpz_class& value);

// Highest used position holding a non-zero digit, plus one; 0 for zero.
int32_t SignificantDigits(const BigInt& x);

// The stored form of a text (up to its first NUL) as Shown writes it: its
// rightmost 100 characters, each a position, a digit giving its value and
// anything else 0; the empty text gives zero of length 1.
std::string ShownOfText(std::string_view text);

// Order on stored forms: the shorter is less; equal lengths go by value.
bool Less(const BigInt& u, const BigInt& v);
bool Equal(const BigInt& u, const BigInt& v);

// Zero of length 0 or 1; zero of length 2 or more is not zero to this test.
bool IsZero(const BigInt& x);

// The line Print writes.
std::string Printed(const char* label, const BigInt& x);

// Every result wraps modulo 10^100; a length reaches 100 at the most.
// u after ShiftLeft `times` times; at the capacity the top digit falls off.
Form Shifted(const BigInt& u, int32_t times);
Form DigitProduct(const BigInt& u, int32_t digit);
Form Incremented(const BigInt& u);
Form Sum(const BigInt& u, const BigInt& v);
// (u - v) modulo 10^u.length, trimmed to its significant digits (at least 1).
Form Difference(const BigInt& u, const BigInt& v);
// The report Sub writes when u is less than v by Less; empty otherwise.
std::string SubtractionReport(const BigInt& u, const BigInt& v);
// Never trimmed: u.length + v.length - 1 positions at least.
Form Product(const BigInt& u, const BigInt& v);
Form Half(const BigInt& u);
// The root rounded up, for a normalised u.
Form Root(const BigInt& u);

// What Div or Mod must give and write. Operands with leading zero positions
// have no prescribed result unless the call is refused; `prescribed` is then
// false and only a well-formed result is required.
struct Division {
    bool prescribed;
    Form result;
    std::string lines;
};
Division Quotient(const BigInt& u, const BigInt& v);
Division Remainder(const BigInt& u, const BigInt& v);

extern const char* const kBadDigitLine;

}  // namespace fuzz::model
