// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// The steps for construction, copying, the storage operations, printing and
// comparison.
#include <gmpxx.h>

#include "Program.h"
#include "StoredForm.h"
#include "StoredValue.h"

namespace fuzz {

void Program::TextStep(const Instruction& ins) {
    noteText_ = &ins.text;
    const std::string want = model::ShownOfText(ins.text);
    if (ins.op == kConstruct) {
        const BigInt t(ins.text.c_str());
        ExpectShown(t, want, "constructed value");
        Keep(ins.dst, t);
    } else {
        Note("before", before_[ins.a]);
        reg_[ins.a]->SetText(ins.text.c_str());
        written_ = ins.a;
        ExpectShown(*reg_[ins.a], want, "value set from text");
    }
}

void Program::CopyStep(const Instruction& ins) {
    Note("source", before_[ins.a]);
    const BigInt c(*reg_[ins.a]);
    ExpectSame(c, before_[ins.a], "the copy differs from its source");
    ExpectUnchanged(ins.a, "the source");
    Keep(ins.dst, c);
}

void Program::AssignStep(const Instruction& ins) {
    Note("source", before_[ins.a]);
    Note("target", before_[ins.dst]);
    const BigInt& result = (*reg_[ins.dst] = *reg_[ins.a]);
    written_ = ins.dst;
    Expect(&result == reg_[ins.dst].get(), "assignment did not return the assigned value");
    ExpectSame(*reg_[ins.dst], before_[ins.a], "the assigned value differs from its source");
}

void Program::ClearStep(const Instruction& ins) {
    Note("value", before_[ins.a]);
    reg_[ins.a]->ClearAbove(ins.number);
    // With the invariants kept, the positions it clears hold 0 already.
    ExpectUnchanged(ins.a, "the value");
}

void Program::CountStep(const Instruction& ins) {
    Note("value", before_[ins.a]);
    const int32_t got = reg_[ins.a]->SignificantDigits();
    Expect(got == model::SignificantDigits(before_[ins.a]), "gave " + std::to_string(got));
}

void Program::ZeroTestStep(const Instruction& ins) {
    Note("value", before_[ins.a]);
    const bool got = reg_[ins.a]->IsZero();
    Expect(got == model::IsZero(before_[ins.a]), got ? "gave true" : "gave false");
}

void Program::ShiftStep(const Instruction& ins) {
    Note("value", before_[ins.a]);
    written_ = ins.a;
    for (int32_t i = 1; i <= ins.number; ++i) {
        reg_[ins.a]->ShiftLeft();
        ExpectForm(*reg_[ins.a], model::Shifted(before_[ins.a], i), "shifted value");
    }
}

void Program::PrintStep(const Instruction& ins) {
    Note("value", before_[ins.a]);
    reg_[ins.a]->Print(ins.label);
    ExpectOutput(model::Printed(ins.label, before_[ins.a]));
    outputChecked_ = true;
}

void Program::CompareStep(const Instruction& ins) {
    const BigInt& u = before_[ins.a];
    const BigInt& v = before_[ins.b];
    Note("u", u);
    Note("v", v);
    const BigInt& x = *reg_[ins.a];
    const BigInt& y = *reg_[ins.b];
    const bool less = x.IsLess(y);
    const bool equal = x.IsEqual(y);
    const bool lessEqual = x.IsLessEqual(y);
    ExpectUnchanged(ins.a, "u");
    ExpectUnchanged(ins.b, "v");
    const bool wantLess = model::Less(u, v);
    const bool wantEqual = model::Equal(u, v);
    Expect(less == wantLess, std::string("IsLess gave ") + (less ? "true" : "false"));
    Expect(equal == wantEqual, std::string("IsEqual gave ") + (equal ? "true" : "false"));
    Expect(lessEqual == (wantLess || wantEqual), std::string("IsLessEqual gave ") + (lessEqual ? "true" : "false"));
    if (IsNormalised(u) && IsNormalised(v)) {
        const int order = cmp(testsupport::ValueOf(u), testsupport::ValueOf(v));
        Expect(less == (order < 0), "IsLess disagrees with numeric order");
        Expect(equal == (order == 0), "IsEqual disagrees with numeric order");
        Expect(lessEqual == (order <= 0), "IsLessEqual disagrees with numeric order");
    }
}

void Program::ResizeStep(const Instruction& ins) {
    SetLength(*reg_[ins.a], ins.number);
    written_ = ins.a;
}

void Program::NormaliseStep(const Instruction& ins) {
    const int32_t n = model::SignificantDigits(before_[ins.a]);
    SetLength(*reg_[ins.a], n > 0 ? n : 1);
    written_ = ins.a;
}

}  // namespace fuzz
