// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// Runs one decoded input over four BigInt registers. After every step it
// checks the result against the model (GMP and the stored form the class
// promises), the lines the step wrote, that read-only operands and untouched
// registers kept every field, and that every value still keeps the
// invariants. Any mismatch is reported on standard error with the operands and
// ends in abort().

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <bigint/BigInt.h>
#include "Budget.h"
#include "Decoder.h"
#include "Model.h"
#include "OutputCapture.h"

namespace fuzz {

class Program {
public:
    Program(const uint8_t* data, size_t size, testsupport::OutputCapture& output, bool tracing);

    void Run();

private:
    void RunStep(const Instruction& ins);
    void Trace(const Instruction& ins, bool skipped) const;

    // --- Reporting (Program.cpp) ---------------------------------------------

    // Operands for a failure report; described only when one is written.
    void Note(const char* name, const BigInt& x) { notes_.emplace_back(name, &x); }
    [[noreturn]] void Fail(const std::string& what) const;
    void Expect(bool ok, const std::string& what) const;
    void ExpectWellFormed(const BigInt& x, const char* what);
    // Well formed, its used positions reading `shown` from the top.
    void ExpectShown(const BigInt& x, const std::string& shown, const char* what);
    // Well formed, with exactly the form's length and value.
    void ExpectForm(const BigInt& x, const model::Form& want, const char* what);
    void ExpectSame(const BigInt& x, const BigInt& before, const std::string& what);
    void ExpectUnchanged(int r, const char* role);
    void ExpectLines(const std::string& written, const std::string& expected);
    // What the step wrote since the last look, against `expected`.
    void ExpectOutput(const std::string& expected);

    // --- Construction, storage and comparison (StorageSteps.cpp) -------------

    void TextStep(const Instruction& ins);
    void CopyStep(const Instruction& ins);
    void AssignStep(const Instruction& ins);
    void ClearStep(const Instruction& ins);
    void CountStep(const Instruction& ins);
    void ZeroTestStep(const Instruction& ins);
    void ShiftStep(const Instruction& ins);
    void PrintStep(const Instruction& ins);
    void CompareStep(const Instruction& ins);
    void ResizeStep(const Instruction& ins);
    void NormaliseStep(const Instruction& ins);

    // --- Arithmetic (ArithmeticSteps.cpp) --------------------------------------

    void MultStep(const Instruction& ins);
    void IncrementStep(const Instruction& ins);
    void HalfStep(const Instruction& ins);
    void SqrtStep(const Instruction& ins);
    // Add, Sub, Times, Div and Mod: dst = a op b.
    void BinaryStep(const Instruction& ins);
    void CheckSum(const BigInt& result, const BigInt& u, const BigInt& v);
    void CheckProduct(const BigInt& result, const BigInt& u, const BigInt& v);
    void CheckDivision(Op op, const BigInt& result, const BigInt& u, const BigInt& v, const std::string& written);

    // Stores a new value in register `r` by copy assignment, as callers do.
    void Keep(int r, const BigInt& value);

    Decoder in_;
    testsupport::OutputCapture& output_;
    const bool tracing_;
    Budget budget_;
    // Each register is a heap block of its own, so that AddressSanitizer sees
    // a write past a value's digits.
    std::unique_ptr<BigInt> reg_[kRegisters];
    // Every field of each register as the step found it.
    BigInt before_[kRegisters] = {"0", "0", "0", "0"};
    std::vector<std::pair<const char*, const BigInt*>> notes_;
    const std::string* noteText_ = nullptr;
    int step_ = 0;
    Op op_ = kConstruct;
    int written_ = -1;
    bool outputChecked_ = false;
};

}  // namespace fuzz
