// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// The steps for the arithmetic: in-place Mult and Increment, Half, Sqrt, and
// the operations of two operands.
#include <gmpxx.h>

#include "Program.h"
#include "StoredForm.h"
#include "StoredValue.h"

namespace fuzz {

using testsupport::ValueOf;

void Program::MultStep(const Instruction& ins) {
    const BigInt& u = before_[ins.a];
    Note("u", u);
    const int32_t digit = ins.number;
    reg_[ins.a]->Mult(digit);
    written_ = ins.a;
    if (digit < 0 || digit > 9) {
        ExpectOutput(model::kBadDigitLine);
        outputChecked_ = true;
        ExpectUnchanged(ins.a, "the value after a bad digit");
        return;
    }
    ExpectForm(*reg_[ins.a], model::DigitProduct(u, digit), "product");
}

void Program::IncrementStep(const Instruction& ins) {
    Note("value", before_[ins.a]);
    reg_[ins.a]->Increment();
    written_ = ins.a;
    ExpectForm(*reg_[ins.a], model::Incremented(before_[ins.a]), "incremented value");
}

void Program::HalfStep(const Instruction& ins) {
    const BigInt& u = before_[ins.a];
    Note("u", u);
    const BigInt h = reg_[ins.a]->Half();
    ExpectUnchanged(ins.a, "u");
    ExpectForm(h, model::Half(u), "half");
    Keep(ins.dst, h);
}

void Program::SqrtStep(const Instruction& ins) {
    const BigInt& u = before_[ins.a];
    Note("u", u);
    const BigInt r = reg_[ins.a]->Sqrt();
    ExpectUnchanged(ins.a, "u");
    if (IsNormalised(u)) {
        ExpectForm(r, model::Root(u), "root");
    } else {
        // The bisection then follows the length-first comparisons; no result
        // is prescribed beyond a well-formed value.
        ExpectWellFormed(r, "root");
    }
    Keep(ins.dst, r);
}

void Program::BinaryStep(const Instruction& ins) {
    const BigInt& u = before_[ins.a];
    const BigInt& v = before_[ins.b];
    Note("u", u);
    Note("v", v);
    // Add takes its argument by non-const reference; the others are const.
    BigInt& x = *reg_[ins.a];
    BigInt& y = *reg_[ins.b];
    const BigInt& cx = x;
    BigInt result("0");
    switch (ins.op) {
        case kAdd: result = x.Add(y); break;
        case kSub: result = cx.Sub(y); break;
        case kTimes: result = cx.Times(y); break;
        case kDiv: result = cx.Div(y); break;
        default: result = cx.Mod(y); break;
    }
    const std::string written = output_.Take();
    outputChecked_ = true;
    // Add may write zeros above an operand's length; with the invariants kept
    // those are zeros already, so no field may differ.
    ExpectUnchanged(ins.a, "u");
    ExpectUnchanged(ins.b, "v");

    switch (ins.op) {
        case kAdd:
            CheckSum(result, u, v);
            ExpectLines(written, "");
            break;
        case kSub:
            ExpectForm(result, model::Difference(u, v), "difference");
            ExpectLines(written, model::SubtractionReport(u, v));
            break;
        case kTimes:
            CheckProduct(result, u, v);
            ExpectLines(written, "");
            break;
        default: CheckDivision(ins.op, result, u, v, written); break;
    }
    Keep(ins.dst, result);
}

void Program::CheckSum(const BigInt& result, const BigInt& u, const BigInt& v) {
    ExpectForm(result, model::Sum(u, v), "sum");
    if (IsNormalised(u) && IsNormalised(v) && model::DecimalDigits(ValueOf(u) + ValueOf(v)) <= BigInt::MaxDigits) {
        Expect(IsNormalised(result), "the sum of normalised operands is not normalised");
    }
}

void Program::CheckProduct(const BigInt& result, const BigInt& u, const BigInt& v) {
    ExpectForm(result, model::Product(u, v), "product");
    const bool nonZero = ValueOf(u) != 0 && ValueOf(v) != 0;
    if (IsNormalised(u) && IsNormalised(v) && nonZero && u.length + v.length <= BigInt::MaxDigits) {
        const int32_t l = result.length;
        Expect(l == u.length + v.length - 1 || l == u.length + v.length,
               "the product of normalised factors has the wrong length");
        Expect(IsNormalised(result), "the product of normalised factors is not normalised");
    }
}

void Program::CheckDivision(Op op, const BigInt& result, const BigInt& u, const BigInt& v, const std::string& written) {
    const model::Division want = op == kDiv ? model::Quotient(u, v) : model::Remainder(u, v);
    if (!want.prescribed) {
        // Leading zero positions: the call had to end and keep the
        // invariants; the lines it wrote are not checked.
        ExpectWellFormed(result, "result");
        return;
    }
    const char* what = !want.lines.empty() ? "refused division" : (op == kDiv ? "quotient" : "remainder");
    ExpectForm(result, want.result, what);
    ExpectLines(written, want.lines);
}

}  // namespace fuzz
