// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include "Program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Escaped.h"
#include "StoredValue.h"

namespace fuzz {

using testsupport::Above;

Program::Program(const uint8_t* data, size_t size, testsupport::OutputCapture& output, bool tracing)
    : in_(data, size), longRoots_(TakesLongRoots(data, size)), output_(output), tracing_(tracing) {}

void Program::Run() {
    for (step_ = 0; step_ < kMaxSteps && !in_.Done(); ++step_) {
        const Instruction in = in_.Next();
        const Operation& op = Table()[static_cast<size_t>(in.op)];
        const std::string skipped = Skipped(op, in);
        const std::string cleaned = skipped.empty() ? CleanOperands(op, in) : "";
        if (tracing_) {
            std::fprintf(stderr, "%s%s%s\n", Described(in, true).c_str(), skipped.c_str(), cleaned.c_str());
        }
        if (skipped.empty()) {
            RunStep(op, in);
        }
    }
}

std::string Program::Skipped(const Operation& op, const Instruction& in) {
    if (op.cost == Cost::kCheap) {
        return {};
    }
    if (costlyRun_) {
        return " (skipped: one costly step per input)";
    }
    if (op.cost == Cost::kRoot && reg_[in.a].length > kLongRoot && !longRoots_) {
        return " (skipped: a root of more than " + std::to_string(kLongRoot) +
               " positions, in an input that takes none)";
    }
    costlyRun_ = true;
    return {};
}

std::string Program::CleanOperands(const Operation& op, const Instruction& in) {
    std::string cleaned;
    if (op.stray == Stray::kTaken) {
        return cleaned;
    }
    for (int k = 0; k < op.reads; ++k) {
        const int r = k == 0 ? in.a : in.b;
        if (stray_[r]) {
            // As a caller writes fields: nothing the class is tested on.
            BigInt& x = reg_[r];
            std::fill(x.digits + x.length, x.digits + BigInt::MaxDigits, 0);
            stray_[r] = false;
            cleaned += " (r" + std::to_string(r) + " cleaned above its length first)";
        }
    }
    return cleaned;
}

void Program::RunStep(const Operation& op, const Instruction& in) {
    for (int r = 0; r < kRegisters; ++r) {
        model::Store(model::FieldsOf(reg_[r]), before_.reg[r]);
    }
    const std::string answer = op.run(reg_, in);
    const std::string lines = output_.Take();
    if (op.model == nullptr) {
        CheckHarnessStep(in, lines);
    } else {
        CheckAgainstModel(in, op.model(before_, in), answer, lines);
    }
}

// The harness wrote register a as a caller may, digits above the length
// included; nothing else may have changed.
void Program::CheckHarnessStep(const Instruction& in, const std::string& lines) {
    stray_[in.a] = !model::CleanAbove(model::FieldsOf(reg_[in.a]));
    ExpectInvariants(in, nullptr);
    for (int r = 0; r < kRegisters; ++r) {
        if (r != in.a && model::FieldsOf(reg_[r]) != model::FieldsOf(before_[r])) {
            Fail(in, "register " + std::to_string(r) + " was changed", nullptr);
        }
    }
    if (!lines.empty()) {
        Fail(in, "wrote \"" + testsupport::Escaped(lines) + "\"", nullptr);
    }
}

void Program::CheckAgainstModel(const Instruction& in,
                                const Expected& want,
                                const std::string& answer,
                                const std::string& lines) {
    // The last entry the model gives for each register, or null.
    const Expected::Written* written[kRegisters] = {};
    for (const auto& w : want.writes) {
        written[w.reg] = &w;
        // A value the class made holds 0 above its length, unless the model
        // keeps digits there that the stray step wrote.
        stray_[w.reg] = w.prescribed && !model::CleanAbove(w.image);
    }
    ExpectInvariants(in, &want);
    for (int r = 0; r < kRegisters; ++r) {
        const model::Fields now = model::FieldsOf(reg_[r]);
        if (written[r] == nullptr) {
            if (now != model::FieldsOf(before_[r])) {
                Fail(in, "register " + std::to_string(r) + " was changed", &want);
            }
        } else if (written[r]->prescribed && now != written[r]->image) {
            Fail(in, "register " + std::to_string(r) + " differs from the model", &want);
        }
    }
    if (answer != want.answer) {
        Fail(in, "answered \"" + answer + "\", expected \"" + want.answer + "\"", &want);
    }
    if (want.linesChecked && lines != want.lines) {
        Fail(in,
             "wrote \"" + testsupport::Escaped(lines) + "\", expected \"" + testsupport::Escaped(want.lines) + "\"",
             &want);
    }
}

void Program::ExpectInvariants(const Instruction& in, const Expected* want) const {
    for (int r = 0; r < kRegisters; ++r) {
        const std::string broken = BrokenInvariant(reg_[r], stray_[r] ? Above::kAnyDigit : Above::kZero);
        if (!broken.empty()) {
            Fail(in, "register " + std::to_string(r) + ": " + broken, want);
        }
    }
}

std::string Program::Described(const Instruction& in, bool withValues) const {
    const Operation& op = Table()[static_cast<size_t>(in.op)];
    std::string line = "step " + std::to_string(step_) + ": " + op.name;
    for (int k = 0; k < op.reads; ++k) {
        const int r = k == 0 ? in.a : in.b;
        line += " r" + std::to_string(r);
        if (withValues) {
            line += "=" + testsupport::Describe(reg_[r]);
        }
    }
    if (op.arg == Arg::kText) {
        line += " \"" + testsupport::Escaped(in.text) + "\"";
    }
    if (op.arg == Arg::kLabel) {
        line += " label \"" + testsupport::Escaped(in.label) + "\"";
    }
    if (NumberName(op.arg) != nullptr) {
        line += std::string(" ") + NumberName(op.arg) + " " + std::to_string(in.number);
    }
    if (op.arg == Arg::kStray) {
        line += " digit " + std::to_string(in.digit);
    }
    if (op.makesValue) {
        line += " into r" + std::to_string(in.dst);
    }
    return line;
}

void Program::Fail(const Instruction& in, const std::string& what, const Expected* want) const {
    const Operation& op = Table()[static_cast<size_t>(in.op)];
    std::fprintf(stderr, "bigint_fuzz: step %d, %s: %s\n", step_, op.name, what.c_str());
    std::fprintf(stderr, "  %s\n", Described(in, false).c_str());
    for (int r = 0; r < kRegisters; ++r) {
        std::fprintf(stderr, "  r%d before: %s\n", r, testsupport::Describe(before_[r]).c_str());
        std::fprintf(stderr, "  r%d after:  %s\n", r, testsupport::Describe(reg_[r]).c_str());
        if (want != nullptr) {
            for (const auto& w : want->writes) {
                if (w.reg == r) {
                    std::fprintf(stderr,
                                 "  r%d model:  %s\n",
                                 r,
                                 w.prescribed ? model::Describe(w.image).c_str() : "any value the class may make");
                }
            }
        }
    }
    std::fflush(stderr);
    std::abort();
}

}  // namespace fuzz
