// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include "Program.h"

#include <cstdio>
#include <cstdlib>

#include "StoredForm.h"
#include "StoredValue.h"

namespace fuzz {

namespace {

std::string Escaped(const std::string& s) {
    std::string out;
    for (const unsigned char c : s) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof(hex), "\\x%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace

Program::Program(const uint8_t* data, size_t size, testsupport::OutputCapture& output, bool tracing)
    : in_(data, size), output_(output), tracing_(tracing), budget_(data, size) {
    notes_.reserve(4);
    for (auto& r : reg_) {
        r = std::make_unique<BigInt>("0");
    }
}

void Program::Run() {
    for (step_ = 0; step_ < kMaxSteps && !in_.Done(); ++step_) {
        const Instruction ins = in_.Next();
        const bool runs = budget_.Afford(CostOf(ins.op, *reg_[ins.a], *reg_[ins.b]));
        if (tracing_) {
            Trace(ins, !runs);
        }
        if (runs) {
            RunStep(ins);
        }
    }
}

// One line for each step, written before it runs, so that a failure report
// follows the step it is about.
void Program::Trace(const Instruction& ins, bool skipped) const {
    const OpShape& shape = ShapeOf(ins.op);
    std::string line = std::string("step ") + std::to_string(step_) + ": " + shape.name;
    for (int k = 0; k < shape.reads; ++k) {
        const int r = k == 0 ? ins.a : ins.b;
        line += " r" + std::to_string(r) + "=" + Describe(*reg_[r]);
    }
    if (shape.hasText) {
        line += " \"" + Escaped(ins.text) + "\"";
    }
    if (shape.number != nullptr) {
        line += std::string(" ") + shape.number + " " + std::to_string(ins.number);
    }
    if (shape.hasLabel) {
        line += " label \"" + Escaped(ins.label) + "\"";
    }
    if (shape.makesValue) {
        line += " into r" + std::to_string(ins.dst);
    }
    if (skipped) {
        line += " (skipped: over the work budget)";
    }
    std::fprintf(stderr, "%s\n", line.c_str());
}

void Program::RunStep(const Instruction& ins) {
    op_ = ins.op;
    notes_.clear();
    noteText_ = nullptr;
    for (int i = 0; i < kRegisters; ++i) {
        CopyFields(*reg_[i], before_[i]);
    }
    written_ = -1;
    outputChecked_ = false;

    switch (ins.op) {
        case kConstruct:
        case kSetText: TextStep(ins); break;
        case kCopyConstruct: CopyStep(ins); break;
        case kAssign: AssignStep(ins); break;
        case kClearAbove: ClearStep(ins); break;
        case kSignificantDigits: CountStep(ins); break;
        case kIsZero: ZeroTestStep(ins); break;
        case kShiftLeft: ShiftStep(ins); break;
        case kPrint: PrintStep(ins); break;
        case kCompare: CompareStep(ins); break;
        case kMult: MultStep(ins); break;
        case kIncrement: IncrementStep(ins); break;
        case kHalf: HalfStep(ins); break;
        case kSqrt: SqrtStep(ins); break;
        case kResize: ResizeStep(ins); break;
        case kNormalise: NormaliseStep(ins); break;
        default: BinaryStep(ins); break;
    }

    if (!outputChecked_) {
        ExpectOutput("");
    }
    for (int i = 0; i < kRegisters; ++i) {
        const std::string broken = BrokenInvariant(*reg_[i]);
        if (!broken.empty()) {
            Note("register", *reg_[i]);
            Fail("register " + std::to_string(i) + ": " + broken);
        }
        if (i != written_) {
            ExpectSame(*reg_[i], before_[i], "register " + std::to_string(i) + " was changed");
        }
    }
}

void Program::Keep(int r, const BigInt& value) {
    *reg_[r] = value;
    written_ = r;
}

void Program::Fail(const std::string& what) const {
    std::fprintf(stderr, "bigint_fuzz: step %d, %s: %s\n", step_, ShapeOf(op_).name, what.c_str());
    if (noteText_ != nullptr) {
        std::fprintf(stderr, "  text = \"%s\"\n", Escaped(*noteText_).c_str());
    }
    for (const auto& [name, value] : notes_) {
        std::fprintf(stderr, "  %s = %s\n", name, Describe(*value).c_str());
    }
    std::fflush(stderr);
    std::abort();
}

void Program::Expect(bool ok, const std::string& what) const {
    if (!ok) {
        Fail(what);
    }
}

void Program::ExpectWellFormed(const BigInt& x, const char* what) {
    const std::string broken = BrokenInvariant(x);
    if (!broken.empty()) {
        Note(what, x);
        Fail(std::string(what) + ": " + broken);
    }
}

void Program::ExpectShown(const BigInt& x, const std::string& shown, const char* what) {
    ExpectWellFormed(x, what);
    if (testsupport::Shown(x) != shown) {
        Note(what, x);
        Fail(std::string(what) + ": expected \"" + shown + "\"");
    }
}

void Program::ExpectForm(const BigInt& x, const model::Form& want, const char* what) {
    const std::string shown = model::Shown(want);
    Expect(shown.size() == static_cast<size_t>(want.length),
           std::string(what) + ": the model's value " + want.value.get_str() + " does not fit in length " +
               std::to_string(want.length) + " (harness fault)");
    ExpectShown(x, shown, what);
}

void Program::ExpectSame(const BigInt& x, const BigInt& before, const std::string& what) {
    if (!SameFields(x, before)) {
        Note("now", x);
        Fail(what);
    }
}

void Program::ExpectUnchanged(int r, const char* role) {
    ExpectSame(*reg_[r], before_[r], std::string(role) + " was changed");
}

void Program::ExpectLines(const std::string& written, const std::string& expected) {
    if (written != expected) {
        Fail("wrote \"" + Escaped(written) + "\", expected \"" + Escaped(expected) + "\"");
    }
}

void Program::ExpectOutput(const std::string& expected) { ExpectLines(output_.Take(), expected); }

}  // namespace fuzz
