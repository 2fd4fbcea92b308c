#pragma once

#include <cstdint>

// BigInt: an unsigned decimal integer of at most MaxDigits (100) digits, stored
// inside the object, one decimal digit per element, least significant first.
// It never touches the free store; values live on the stack and are copied whole.
//
// Stored form. `digits[p]` is the digit of weight 10^p; `length` counts the
// positions in use; positions from `length` to 99 hold 0. A value is
// normalised when its top used position is non-zero, or when it is zero of
// length 1. That is not an invariant: the text constructor keeps leading zeros
// ("007" has length 3), ShiftLeft of zero gives zero of length 2, Half gives
// zero of length 0, and a zero product keeps its zero positions. Comparisons
// decide by `length` first, so they follow numeric order only for normalised
// operands or operands of equal length.
//
// Arithmetic works like an unsigned machine integer of 100 decimal digits:
// exact modulo 10^100; a digit that would reach position 100 is dropped and
// nothing is ever written outside the value.
//
// Edges and errors (error lines go to standard output with puts; nothing throws):
//
//   situation                         | line written                          | result
//   ----------------------------------+---------------------------------------+--------------------------------
//   text longer than 100 characters   | none                                  | its rightmost 100 characters
//   ShiftLeft at length 100           | none                                  | digit 99 dropped, length 100
//   carry out of position 99          | none                                  | dropped (Add, Mult, Times)
//   Increment of 10^100 - 1           | none                                  | all positions 0, length 100
//   u.Sub(v) with u.IsLess(v)         | "Fehler in der Subtraktion A-B",      | (u - v) mod 10^u.length
//                                     | then u as "A: ", v as "B: "           |
//   Mult(d) with d outside 0..9       | "Fehler: negative Zahl in Modul Mult" | value unchanged
//   u.Div(v), u.Mod(v), u.IsLess(v)   | "Fehler, Divident zu gro\xDF"         | zero of length 1
//   Div, Mod with v zero              | "Fehler: Division durch Null"         | zero of length 1
//   Sqrt of more than 50 positions    | none                                  | root rounded up (normalised u)
//
// The fields are public: the stored form is part of the contract, and tests
// and callers inspect it. Callers keep 0 <= length <= 100 and every digit in
// 0..9; the operations rely on that.
class BigInt {
public:
    static constexpr int32_t MaxDigits = 100;

    int32_t digits[MaxDigits];
    int32_t length;

    // --- Construction and storage -------------------------------------------

    // Digits of the NUL-terminated `text`, its leftmost character on top. Every
    // character takes one position; one that is not an ASCII digit stores 0.
    // The empty text is zero of length 1. Only the rightmost 100 characters of
    // a longer text count.
    BigInt(const char* text);  // NOLINT(google-explicit-constructor): a number from its text
    // Copies the used positions; the copy holds 0 above its length.
    BigInt(const BigInt& other);
    // Copies all 100 positions and the length, whatever lies above the length.
    BigInt& operator=(const BigInt& other);
    virtual ~BigInt();

    // Replaces the value from text, as the text constructor does.
    void SetText(const char* text);
    // Sets positions `length` to end - 1 (at most 99) to 0; `length` stays.
    void ClearAbove(int32_t end);
    // One more than the highest used position holding a non-zero digit; 0 if none.
    int32_t SignificantDigits() const;
    // Zero test on the stored form: length 0, or length 1 holding 0. Zero of
    // length 2 or more is not zero to this test.
    bool IsZero() const;
    // Multiplies by ten in place, length grows by one; nothing is normalised.
    void ShiftLeft();
    // Writes `label`, ": ", every used position from the top, and a newline.
    void Print(const char* label) const;

    // --- Comparison (by length first, then digit by digit from the top) -------

    bool IsLess(const BigInt& other) const;
    // Same length and the same digits in the used positions.
    bool IsEqual(const BigInt& other) const;
    bool IsLessEqual(const BigInt& other) const;

    // --- Addition and subtraction ------------------------------------------

    // this + other. May write zeros above the length of the shorter operand
    // (which changes no value); keeps leading zero positions of the longer one.
    BigInt Add(BigInt& other);
    // this - other, normalised. A smaller left operand writes an error report.
    BigInt Sub(const BigInt& other) const;

    // --- Multiplication ------------------------------------------------------

    // Multiplies in place by the digit d (0 to 9); length grows by at most one.
    void Mult(int32_t d);
    // this × other by the school method. Never trims: a zero product keeps
    // length + other.length - 1 zero positions.
    BigInt Times(const BigInt& other) const;

    // --- Division ------------------------------------------------------------

    // Adds one in place; length grows only when the carry leaves the top.
    void Increment();
    // this / other rounded down, normalised. Expects normalised operands.
    BigInt Div(const BigInt& other) const;
    // this - other × (this / other), normalised. Expects normalised operands.
    BigInt Mod(const BigInt& other) const;

    // --- Halving and square root ---------------------------------------------

    // this / 2 rounded down, normalised except that a half of zero has length 0.
    BigInt Half() const;
    // The smallest r with r × r >= this; zero of length 0 for zero.
    BigInt Sqrt() const;

private:
    struct ZeroTag {};
    // Zero of length 1, the form the text "0" gives, without reading a text.
    explicit BigInt(ZeroTag /*tag*/);
    void AssignText(const char* text);
    // Writes u + v into `sum`, which must be a third object whose positions
    // from max(u.length, v.length) upwards hold 0.
    static void AddInto(BigInt& u, BigInt& v, BigInt& sum);
};
