// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// The input of bigint_fuzz is a short program over four registers, and
// Decoder reads it one instruction at a time; Encoder writes one, for the
// seeds. Both follow the rows of Table() and the argument codes below, so the
// encoding is stated once.
//
// Each step is an opcode byte (taken modulo the number of rows), then a
// register byte (low two bits) for the destination when the row makes a
// value, one for each register it reads, and its argument; bytes past the end
// read as 0. The program stops when the input is used up or after kMaxSteps
// steps. The arguments:
//
//   text     a mode byte, then by mode % 4
//              0 raw     n, then n bytes as they are (a NUL ends the text)
//              1 digits  n, then n bytes, each giving the digit byte % 10
//              2 runs    k, then 1 + k % 4 runs of (c, n): n % 128 copies of
//                        the digit c % 10 for c < 160, of the byte c otherwise
//              3 named   i, the text NamedTexts()[i % count]
//   end      e < 240: e % 112 - 5; otherwise one of eight extreme ends
//   shifts   n < 128: 1 + n % 8; otherwise 1 + n % 128
//   digit    d < 200: d % 10; otherwise one of eight bad digits
//   label    one of six labels
//   length   n % 101
//   stray    p, d: the digit 1 + d % 9 at the place p % 4 for p < 128 (and at
//            every position from the length up to it), p otherwise; the
//            place counts from the length, modulo the room above it

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Operations.h"

namespace fuzz {

constexpr int kMaxSteps = 48;

class Decoder {
public:
    Decoder(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Done() const { return size_ == 0; }
    Instruction Next();

private:
    uint8_t Byte();
    int Register() { return Byte() % kRegisters; }
    std::string Text();

    const uint8_t* data_;
    size_t size_;
};

// Writes steps in the encoding Decoder reads. Each call names the row, its
// registers in the order of their bytes and its argument as Decoder gives it
// back; a step that the encoding cannot express throws std::invalid_argument.
class Encoder {
public:
    Encoder& Step(const std::string& op, const std::vector<int>& registers);
    // A text, or Print's label.
    Encoder& Step(const std::string& op, const std::vector<int>& registers, const std::string& text);
    // An end, a number of shifts, a digit or a length.
    Encoder& Step(const std::string& op, const std::vector<int>& registers, int32_t number);
    // A stray digit: its place above the length (0 to 3, or 128 to 255) and the digit.
    Encoder& Step(const std::string& op, const std::vector<int>& registers, int32_t position, int32_t digit);

    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    static const Operation& Row(const std::string& op);
    void Begin(const Operation& row, const std::vector<int>& registers, Arg arg);

    std::vector<uint8_t> bytes_;
};

// Texts that mode 3 names: the stored forms worth reaching at once (leading
// zeros, non-digits, the capacity and just past it).
const std::vector<std::string>& NamedTexts();

// The name of the argument in a trace, or nullptr when it has no number.
const char* NumberName(Arg arg);

}  // namespace fuzz
