// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include "Check.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "Decoder.h"
#include "Escaped.h"
#include "OutputCapture.h"
#include "StoredValue.h"

namespace fuzz {

namespace {

using testsupport::Above;

// The operation as a trace line shows it, with the operands' stored forms
// when `withValues`.
std::string Described(const Instruction& in, bool withValues) {
    const Operation& op = *in.op;
    std::string line = op.name;
    for (int k = 0; k < op.reads; ++k) {
        const int r = k == 0 ? in.a : in.b;
        line += " r" + std::to_string(r);
        if (withValues) {
            line += "=" + model::Describe(in.start[static_cast<size_t>(r)]);
        }
    }
    if (op.arg == Arg::kText || op.arg == Arg::kLabel) {
        line += std::string(op.arg == Arg::kLabel ? " label" : "") + " \"" + testsupport::Escaped(in.text) + "\"";
    }
    if (op.arg == Arg::kInteger) {
        line += std::string(" integer ") + (in.integer.negative ? "-" : "") + std::to_string(in.integer.magnitude);
    }
    if (NumberName(op.arg) != nullptr) {
        line += std::string(" ") + NumberName(op.arg) + " " + std::to_string(in.number);
    }
    if (op.makesValue) {
        line += " into r" + std::to_string(in.dst);
    }
    return line;
}

class Check {
public:
    Check(const Instruction& in, const Registers& reg, const Snapshot& before, const Expected& want)
        : in_(in), reg_(reg), before_(before), want_(want) {}

    void Everything(const std::string& answer, const std::string& lines) const {
        // What each register must hold: the model's last entry for it, the
        // snapshot where the model names it not, null where any value the
        // class may make will do.
        const model::Fields* expected[kRegisters] = {};
        bool written[kRegisters] = {};
        for (int r = 0; r < kRegisters; ++r) {
            expected[r] = &before_[static_cast<size_t>(r)];
        }
        for (const auto& w : want_.writes) {
            expected[w.reg] = w.prescribed ? &w.image : nullptr;
            written[w.reg] = true;
        }
        for (int r = 0; r < kRegisters; ++r) {
            // A value the class made holds 0 above its length; digits there
            // are kept only where the model or the snapshot holds them.
            const bool digitsAbove = expected[r] != nullptr && !model::CleanAbove(*expected[r]);
            const std::string broken = BrokenInvariant(reg_[r], digitsAbove ? Above::kAnyDigit : Above::kZero);
            if (!broken.empty()) {
                Fail("register " + std::to_string(r) + ": " + broken);
            }
        }
        for (int r = 0; r < kRegisters; ++r) {
            if (expected[r] != nullptr && model::FieldsOf(reg_[r]) != *expected[r]) {
                Fail("register " + std::to_string(r) + (written[r] ? " differs from the model" : " was changed"));
            }
        }
        if (answer != want_.answer) {
            Fail("answered \"" + answer + "\", expected \"" + want_.answer + "\"");
        }
        if (lines != want_.lines) {
            Fail("wrote \"" + testsupport::Escaped(lines) + "\", expected \"" + testsupport::Escaped(want_.lines) +
                 "\"");
        }
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        std::fprintf(stderr, "bigint_fuzz: %s: %s\n", in_.op->name, what.c_str());
        std::fprintf(stderr, "  %s\n", Described(in_, false).c_str());
        for (int r = 0; r < kRegisters; ++r) {
            std::fprintf(stderr, "  r%d before: %s\n", r, model::Describe(before_[static_cast<size_t>(r)]).c_str());
            std::fprintf(stderr, "  r%d after:  %s\n", r, testsupport::Describe(reg_[r]).c_str());
            for (const auto& w : want_.writes) {
                if (w.reg == r) {
                    std::fprintf(stderr,
                                 "  r%d model:  %s\n",
                                 r,
                                 w.prescribed ? model::Describe(w.image).c_str() : "any value the class may make");
                }
            }
        }
        std::fflush(stderr);
        std::abort();
    }

    const Instruction& in_;
    const Registers& reg_;
    const Snapshot& before_;
    const Expected& want_;
};

}  // namespace

bool TracingAsked() {
    const char* trace = std::getenv("BIGINT_FUZZ_TRACE");
    return trace != nullptr && trace[0] != '\0' && trace[0] != '0';
}

void Run(const Instruction& in, bool tracing) {
    if (tracing) {
        std::fprintf(stderr, "%s\n", Described(in, true).c_str());
    }
    Registers reg;
    Snapshot before;
    for (int r = 0; r < kRegisters; ++r) {
        model::Store(in.start[static_cast<size_t>(r)], reg[r]);
        before[static_cast<size_t>(r)] = model::FieldsOf(reg[r]);
    }
    // The capture lives for this input alone: what it allocates is freed
    // before the input ends, so libFuzzer's leak check never takes an input
    // for a leak and runs it again.
    testsupport::OutputCapture output;
    std::string answer;
    try {
        answer = in.op->run(reg, in);
    } catch (const std::exception& thrown) {
        answer = std::string("throws: ") + thrown.what();
    }
    const std::string lines = output.Take();
    Check(in, reg, before, in.op->model(before, in)).Everything(answer, lines);
}

}  // namespace fuzz
