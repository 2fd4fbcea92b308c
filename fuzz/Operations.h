// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// The operations that bigint_fuzz runs, one row each in Table(). A row says
// how the operation's bytes are decoded, what it costs, whether it takes
// values with digits above their length, how it is run (its case) and what
// it must do (its model, stated with GMP in the words of Model.h). Program
// runs and checks every step the same way, whatever the operation; Decoder
// reads the rows to decode an input, and bigint_fuzz_seeds to write one.
//
// Adding an operation: one row, one case and one model function in
// Operations.cpp, and a seed in Seeds.cpp that reaches it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <bigint/BigInt.h>
#include "Model.h"

namespace fuzz {

constexpr int kRegisters = 4;

// The one argument an operation's bytes carry after its registers; how each
// is decoded is in Decoder.cpp.
enum class Arg : uint8_t {
    kNone,
    kText,    // a text in one of four modes
    kEnd,     // ClearAbove's end, extreme ones included
    kShifts,  // how many times ShiftLeft runs
    kDigit,   // Mult's digit, bad ones included
    kLabel,   // one of Print's labels
    kLength,  // a length 0 to 100
    kStray,   // a place above the length and a digit 1 to 9
};

// The stray step's place: below kFarStray it is one of the kNearStray
// positions just above the length, and the digit fills every position from
// the length up to it (where Add and ClearAbove clear); otherwise it counts
// from the length, modulo the room above it, and the digit goes there alone.
constexpr int32_t kNearStray = 4;
constexpr int32_t kFarStray = 128;

// What a step costs; fuzz/README.md gives the reasons and the figures.
// Times, Div and Mod (which shift a partial value once per position or
// quotient digit) and Sqrt (which squares once per pass) cost far more than
// the other steps at the capacity: an input runs at most one of them.
enum class Cost : uint8_t {
    kCheap,
    kCostly,  // one per input
    kRoot,    // the same, and one of more than kLongRoot positions only where TakesLongRoots holds
};

// A root of more than kLongRoot positions (beyond the 50 digits Sqrt
// promises) costs far more again, about the cube of its length. It runs only
// in the inputs for which TakesLongRoots holds: one in four, those whose
// bytes add up to a multiple of four. Almost any mutation moves the sum, so
// only about one mutant in four of an input that holds one is slow.
constexpr int32_t kLongRoot = BigInt::MaxDigits / 2;
bool TakesLongRoots(const uint8_t* data, size_t size);

// Whether an operation takes values with digits above their length. Before
// any other operation the registers it reads are cleaned above their length.
enum class Stray : uint8_t { kTaken, kCleaned };

// One decoded step.
struct Instruction {
    int op = 0;
    int dst = 0;         // where a new value goes
    int a = 0;           // the register worked on in place, or read first
    int b = 0;           // the register read second
    int32_t number = 0;  // end, shifts, digit, length, or position above the length
    int32_t digit = 0;   // the stray digit
    std::string text;
    const char* label = "";
};

// The values an input works on. Each is a heap block of its own, so that
// AddressSanitizer sees a write past a value's digits.
class Registers {
public:
    Registers();
    BigInt& operator[](int r) { return *reg_[static_cast<size_t>(r)]; }
    const BigInt& operator[](int r) const { return *reg_[static_cast<size_t>(r)]; }
    // A value constructed for register r takes its place, as a new block.
    void Replace(int r, std::unique_ptr<BigInt> value) { reg_[static_cast<size_t>(r)] = std::move(value); }

private:
    std::array<std::unique_ptr<BigInt>, kRegisters> reg_;
};

// Every field of every register as the step found it, copied field by field.
// Never copied itself: a BigInt's copy goes through the class.
struct Snapshot {
    BigInt reg[kRegisters] = {"0", "0", "0", "0"};
    const BigInt& operator[](int r) const { return reg[r]; }
};

// What a step must have done, as its model states it.
struct Expected {
    // One register the step writes: its whole stored form, or, when nothing
    // prescribes the result, any value the class may make (invariants kept,
    // 0 above its length).
    struct Written {
        int reg;
        bool prescribed;
        model::Fields image;
    };
    // A later entry for a register replaces an earlier one. Every register
    // not named here must keep every field.
    std::vector<Written> writes;
    // A query's answer in words, as the case gives it.
    std::string answer;
    // Every byte the step writes to standard output.
    std::string lines;
    bool linesChecked = true;

    Expected& Write(int reg, const model::Fields& image);
    Expected& WriteAny(int reg);
};

struct Operation {
    const char* name;
    bool makesValue;  // a destination register comes first and gets the new value
    int reads;        // registers read after it: 0, 1 (a) or 2 (a and b)
    Arg arg;
    Cost cost;
    Stray stray;
    // The case: runs the operation on the registers; returns a query's answer
    // in words, empty for the others.
    std::string (*run)(Registers& r, const Instruction& in);
    // The model: what the case must have done to the registers as they were
    // before. Null for the harness's own steps, which write the fields of
    // register a as a caller may; only the invariants are checked for them.
    Expected (*model)(const Snapshot& before, const Instruction& in);
};

const std::vector<Operation>& Table();

}  // namespace fuzz
