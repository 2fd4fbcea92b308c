// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// The input of bigint_fuzz is a short program over four BigInt registers, and
// Decoder reads it one instruction at a time.
//
// Encoding. Each step is an opcode byte (taken modulo the number of
// operations) followed by its operand bytes; bytes past the end read as 0. The
// program stops when the input is used up or after kMaxSteps steps. Below, r,
// a, b, dst and src are register bytes (low two bits), T is a text:
//
//   T: a mode byte, then by mode % 4
//      0 raw     n, then n bytes as they are (a NUL ends the text early)
//      1 digits  n, then n bytes, each giving the digit byte % 10
//      2 runs    k, then 1 + k % 4 runs of (c, n): n % 128 copies of the
//                digit c % 10 for c < 160, of the byte c itself otherwise
//      3 named   i, the text NamedTexts()[i % count]
//
//    0 Construct dst T       1 SetText r T           2 CopyConstruct dst src
//    3 Assign dst src        4 ClearAbove r e        5 SignificantDigits r
//    6 IsZero r              7 ShiftLeft r n         8 Print r label
//    9 Compare a b          10 Add dst a b          11 Sub dst a b
//   12 Mult r d             13 Times dst a b        14 Increment r
//   15 Div dst a b          16 Mod dst a b          17 Half dst a
//   18 Sqrt dst a           19 Resize r n           20 Normalise r
//
// ClearAbove's e < 240 gives the end e % 112 - 5, larger bytes pick an extreme
// end; ShiftLeft repeats 1 + n % 8 times for n < 128, 1 + n % 128 times
// otherwise; Mult's d < 200 gives the digit d % 10, larger bytes pick a bad
// digit; Print's label byte picks one of six labels. Resize and Normalise are
// not operations of the class: they write the fields as a caller may (keeping
// the invariants) to set a length directly, Resize to n % 101 with the
// positions above cleared, Normalise to the number of significant digits (at
// least 1).
//
// fuzz/make-corpus writes the seed inputs in this encoding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

constexpr int kRegisters = 4;
constexpr int kMaxSteps = 48;

enum Op : uint8_t {
    kConstruct,
    kSetText,
    kCopyConstruct,
    kAssign,
    kClearAbove,
    kSignificantDigits,
    kIsZero,
    kShiftLeft,
    kPrint,
    kCompare,
    kAdd,
    kSub,
    kMult,
    kTimes,
    kIncrement,
    kDiv,
    kMod,
    kHalf,
    kSqrt,
    kResize,
    kNormalise,
    kOpCount
};

// Which fields of an Instruction an operation uses, in the order its bytes
// come: dst when it makes a new value, then the registers it reads, then its
// text, number or label.
struct OpShape {
    const char* name;
    const char* number;  // what `number` means in a trace, or nullptr
    int reads;           // 0, 1 (a) or 2 (a and b) registers
    bool makesValue;     // dst receives a new value
    bool hasText;
    bool hasLabel;
};

const OpShape& ShapeOf(Op op);

// One step of the program. `a` is the register an operation works on in
// place or reads first, `b` the second one it reads.
struct Instruction {
    Op op = kConstruct;
    int dst = 0;
    int a = 0;
    int b = 0;
    int32_t number = 0;
    std::string text;
    const char* label = "";
};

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

// Texts that mode 3 names: the stored forms worth reaching at once (leading
// zeros, non-digits, the capacity and just past it).
const std::vector<std::string>& NamedTexts();

}  // namespace fuzz
