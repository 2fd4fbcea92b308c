// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// Runs one input over the registers, one step at a time, and checks every
// step the same way, whatever its operation: the snapshot of every register,
// the case, then
//   - each register the model names, against the stored form it gives;
//   - every other register, against the snapshot;
//   - the answer and the lines written, against the model;
//   - the invariants of every value: 0 <= length <= 100 and every position a
//     digit 0..9; and 0 above the length, except in a value that holds a
//     stray digit there and that no operation has made since.
// A mismatch is reported on standard error with the step and every register
// before and after, and ends in abort().

#include <cstddef>
#include <cstdint>
#include <string>

#include "Decoder.h"
#include "Operations.h"
#include "OutputCapture.h"

namespace fuzz {

class Program {
public:
    Program(const uint8_t* data, size_t size, testsupport::OutputCapture& output, bool tracing);

    void Run();

private:
    // Empty when the step runs; otherwise why the bound skips it, for the
    // trace. The first costly step that runs uses the input's one.
    std::string Skipped(const Operation& op, const Instruction& in);
    // Clears the digits above the length in the registers that a step reads
    // when it does not take them; what it did, for the trace.
    std::string CleanOperands(const Operation& op, const Instruction& in);
    void RunStep(const Operation& op, const Instruction& in);
    void CheckHarnessStep(const Instruction& in, const std::string& lines);
    void CheckAgainstModel(const Instruction& in,
                           const Expected& want,
                           const std::string& answer,
                           const std::string& lines);
    // 0 <= length <= 100 and digits 0..9 in every register, and 0 above the
    // length in each that may not hold a stray digit.
    void ExpectInvariants(const Instruction& in, const Expected* want) const;
    // The step as a trace line shows it, the operands with their stored
    // forms if `withValues`.
    std::string Described(const Instruction& in, bool withValues) const;
    [[noreturn]] void Fail(const Instruction& in, const std::string& what, const Expected* want) const;

    Decoder in_;
    const bool longRoots_;
    testsupport::OutputCapture& output_;
    const bool tracing_;
    Registers reg_;
    Snapshot before_;
    // Which registers may hold digits above their length (the stray step's).
    bool stray_[kRegisters] = {};
    bool costlyRun_ = false;
    int step_ = 0;
};

}  // namespace fuzz
