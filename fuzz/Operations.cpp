// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// Each operation's case and model, in the order of the table at the end.
#include "Operations.h"

#include <gmpxx.h>

#include <algorithm>
#include <utility>

#include "StoredValue.h"

namespace fuzz {

Registers::Registers() {
    for (auto& r : reg_) {
        r = std::make_unique<BigInt>("0");
    }
}

bool TakesLongRoots(const uint8_t* data, size_t size) {
    unsigned sum = 0;
    for (size_t i = 0; i < size; ++i) {
        sum += data[i];
    }
    return sum % 4 == 0;
}

Expected& Expected::Write(int reg, const model::Fields& image) {
    writes.push_back({reg, true, image});
    return *this;
}

Expected& Expected::WriteAny(int reg) {
    writes.push_back({reg, false, {}});
    return *this;
}

namespace {

using model::DecimalDigits;
using model::Form;
using model::Image;
using model::ValueOf;

const char* const kSubtractionLine = "Fehler in der Subtraktion A-B\n";
const char* const kBadDigitLine = "Fehler: negative Zahl in Modul Mult\n";
const char* const kDivisionTooLarge = "Fehler, Divident zu gro\xDF\n";
const char* const kDivisionByZero = "Fehler: Division durch Null\n";

std::string Words(bool answer) { return answer ? "true" : "false"; }

// --- Construction, copying and storage ---------------------------------------

std::string ConstructCase(Registers& r, const Instruction& in) {
    r.Replace(in.dst, std::make_unique<BigInt>(in.text.c_str()));
    return {};
}
Expected ConstructModel(const Snapshot& /*before*/, const Instruction& in) {
    return Expected().Write(in.dst, Image(model::FormOfText(in.text)));
}

std::string SetTextCase(Registers& r, const Instruction& in) {
    r[in.a].SetText(in.text.c_str());
    return {};
}
// Every position is set, whatever the value held before.
Expected SetTextModel(const Snapshot& /*before*/, const Instruction& in) {
    return Expected().Write(in.a, Image(model::FormOfText(in.text)));
}

std::string CopyConstructCase(Registers& r, const Instruction& in) {
    r.Replace(in.dst, std::make_unique<BigInt>(r[in.a]));
    return {};
}
// The used positions, and 0 above them even where the source holds digits.
Expected CopyConstructModel(const Snapshot& before, const Instruction& in) {
    return Expected().Write(in.dst, Image(model::FormOf(before[in.a])));
}

std::string AssignCase(Registers& r, const Instruction& in) {
    const BigInt& result = (r[in.dst] = r[in.a]);
    return &result == &r[in.dst] ? "the assigned value" : "another object";
}
// All 100 positions and the length travel, whatever lies above the length.
Expected AssignModel(const Snapshot& before, const Instruction& in) {
    Expected e;
    e.Write(in.dst, model::FieldsOf(before[in.a])).answer = "the assigned value";
    return e;
}

std::string ClearAboveCase(Registers& r, const Instruction& in) {
    r[in.a].ClearAbove(in.number);
    return {};
}
// Positions from the length up to end - 1 (never beyond 99) become 0; the
// length and all other positions stay.
Expected ClearAboveModel(const Snapshot& before, const Instruction& in) {
    return Expected().Write(in.a, model::Cleared(before[in.a], in.number));
}

std::string SignificantDigitsCase(Registers& r, const Instruction& in) {
    return std::to_string(r[in.a].SignificantDigits());
}
// Only the used positions count.
Expected SignificantDigitsModel(const Snapshot& before, const Instruction& in) {
    Expected e;
    e.answer = std::to_string(DecimalDigits(ValueOf(before[in.a])));
    return e;
}

std::string IsZeroCase(Registers& r, const Instruction& in) { return Words(r[in.a].IsZero()); }
// Zero of length 0 or 1; zero of length 2 or more is not zero to this test.
Expected IsZeroModel(const Snapshot& before, const Instruction& in) {
    Expected e;
    e.answer = Words(before[in.a].length <= 1 && ValueOf(before[in.a]) == 0);
    return e;
}

// The value after every call but the last, which the register shows.
std::string ShiftLeftCase(Registers& r, const Instruction& in) {
    std::string trail;
    for (int32_t i = 1; i <= in.number; ++i) {
        r[in.a].ShiftLeft();
        if (i < in.number) {
            trail += testsupport::Describe(r[in.a]) + "; ";
        }
    }
    return trail;
}
// Each call multiplies by ten and adds one position; at the capacity the top
// digit falls off and the length stays 100. Positions above the new length
// keep what they held.
Expected ShiftLeftModel(const Snapshot& before, const Instruction& in) {
    const BigInt& u = before[in.a];
    Expected e;
    for (int32_t i = 1; i <= in.number; ++i) {
        const model::Fields shifted = Image(model::Wrapped(ValueOf(u) * model::PowerOfTen(i), u.length + i), u);
        if (i < in.number) {
            e.answer += model::Describe(shifted) + "; ";
        } else {
            e.Write(in.a, shifted);
        }
    }
    return e;
}

std::string PrintCase(Registers& r, const Instruction& in) {
    r[in.a].Print(in.label);
    return {};
}
Expected PrintModel(const Snapshot& before, const Instruction& in) {
    Expected e;
    e.lines = model::Printed(in.label, before[in.a]);
    return e;
}

// --- Comparison ----------------------------------------------------------------

std::string Comparisons(bool less, bool equal, bool lessEqual) {
    return "IsLess " + Words(less) + ", IsEqual " + Words(equal) + ", IsLessEqual " + Words(lessEqual);
}

std::string CompareCase(Registers& r, const Instruction& in) {
    const BigInt& x = r[in.a];
    const BigInt& y = r[in.b];
    return Comparisons(x.IsLess(y), x.IsEqual(y), x.IsLessEqual(y));
}
// By length first, by value between equal lengths.
Expected CompareModel(const Snapshot& before, const Instruction& in) {
    const bool less = model::Less(before[in.a], before[in.b]);
    const bool equal = model::Equal(before[in.a], before[in.b]);
    Expected e;
    e.answer = Comparisons(less, equal, less || equal);
    return e;
}

// --- Addition and subtraction ----------------------------------------------------

std::string AddCase(Registers& r, const Instruction& in) {
    r[in.dst] = r[in.a].Add(r[in.b]);
    return {};
}
// The longer operand's length, one more for a carry out of it. The shorter
// operand (the argument when the lengths are equal) reads as 0 up to the
// longer one's length: Add writes those zeros into it.
Expected AddModel(const Snapshot& before, const Instruction& in) {
    const BigInt& u = before[in.a];
    const BigInt& v = before[in.b];
    const mpz_class sum = ValueOf(u) + ValueOf(v);
    const int shorter = u.length < v.length ? in.a : in.b;
    return Expected()
        .Write(shorter, model::Cleared(before[shorter], std::max(u.length, v.length)))
        .Write(in.dst, Image(model::Wrapped(sum, std::max({u.length, v.length, DecimalDigits(sum)}))));
}

std::string SubCase(Registers& r, const Instruction& in) {
    r[in.dst] = std::as_const(r[in.a]).Sub(r[in.b]);
    return {};
}
// (u - v) modulo 10^u.length, trimmed to its significant digits but to no
// fewer than one position (a u of length 0 gives length 0); the report when u
// is less than v by the order on stored forms.
Expected SubModel(const Snapshot& before, const Instruction& in) {
    const BigInt& u = before[in.a];
    const BigInt& v = before[in.b];
    const mpz_class& m = model::PowerOfTen(u.length);
    mpz_class diff = (ValueOf(u) - ValueOf(v)) % m;
    if (diff < 0) {
        diff += m;
    }
    Expected e;
    e.Write(in.dst, Image(u.length == 0 ? Form{0, 0} : model::Trimmed(diff)));
    if (model::Less(u, v)) {
        e.lines = kSubtractionLine + model::Printed("A: ", u) + model::Printed("B: ", v);
    }
    return e;
}

// --- Multiplication --------------------------------------------------------------

std::string MultCase(Registers& r, const Instruction& in) {
    r[in.a].Mult(in.number);
    return {};
}
// The length grows only for a carry out of the top used position. A bad
// digit leaves the value as it was. Positions above the new length keep what
// they held.
Expected MultModel(const Snapshot& before, const Instruction& in) {
    Expected e;
    if (in.number < 0 || in.number > 9) {
        e.lines = kBadDigitLine;
        return e;
    }
    const BigInt& u = before[in.a];
    const mpz_class product = ValueOf(u) * in.number;
    return e.Write(in.a, Image(model::Wrapped(product, std::max(u.length, DecimalDigits(product))), u));
}

std::string TimesCase(Registers& r, const Instruction& in) {
    r[in.dst] = std::as_const(r[in.a]).Times(r[in.b]);
    return {};
}
// Never trimmed: u.length + v.length - 1 positions at least. A v of length 0
// adds no partial product: zero of length 1.
Expected TimesModel(const Snapshot& before, const Instruction& in) {
    const BigInt& u = before[in.a];
    const BigInt& v = before[in.b];
    const mpz_class product = ValueOf(u) * ValueOf(v);
    const Form form = v.length == 0
                          ? Form{0, 1}
                          : model::Wrapped(product, std::max({u.length + v.length - 1, DecimalDigits(product), 1}));
    return Expected().Write(in.dst, Image(form));
}

// --- Increment, division and remainder --------------------------------------------

std::string IncrementCase(Registers& r, const Instruction& in) {
    r[in.a].Increment();
    return {};
}
// Zero of length 0 becomes 1 of length 1; 10^100 - 1 wraps round to zero.
Expected IncrementModel(const Snapshot& before, const Instruction& in) {
    const mpz_class next = ValueOf(before[in.a]) + 1;
    return Expected().Write(in.a, Image(model::Wrapped(next, std::max(before[in.a].length, DecimalDigits(next)))));
}

std::string DivCase(Registers& r, const Instruction& in) {
    r[in.dst] = std::as_const(r[in.a]).Div(r[in.b]);
    return {};
}
std::string ModCase(Registers& r, const Instruction& in) {
    r[in.dst] = std::as_const(r[in.a]).Mod(r[in.b]);
    return {};
}
// A u less than v (by the order on stored forms) and a v of value 0 are
// refused with a line and zero of length 1. Otherwise the quotient or
// remainder of the values, normalised, whatever leading zero positions the
// operands hold: they count only in that order, as the class's header says.
Expected Division(const Snapshot& before, const Instruction& in, bool quotient) {
    const BigInt& u = before[in.a];
    const BigInt& v = before[in.b];
    Expected e;
    if (model::Less(u, v)) {
        e.lines = kDivisionTooLarge;
        return e.Write(in.dst, Image({0, 1}));
    }
    if (ValueOf(v) == 0) {
        e.lines = kDivisionByZero;
        return e.Write(in.dst, Image({0, 1}));
    }
    const mpz_class result = quotient ? mpz_class(ValueOf(u) / ValueOf(v)) : mpz_class(ValueOf(u) % ValueOf(v));
    return e.Write(in.dst, Image(model::Trimmed(result)));
}
Expected DivModel(const Snapshot& before, const Instruction& in) { return Division(before, in, true); }
Expected ModModel(const Snapshot& before, const Instruction& in) { return Division(before, in, false); }

// --- Halving and square root ----------------------------------------------------

std::string HalfCase(Registers& r, const Instruction& in) {
    r[in.dst] = std::as_const(r[in.a]).Half();
    return {};
}
// Rounded down, in as many positions as it has digits: length 0 for zero.
Expected HalfModel(const Snapshot& before, const Instruction& in) {
    const mpz_class half = ValueOf(before[in.a]) / 2;
    return Expected().Write(in.dst, Image({half, DecimalDigits(half)}));
}

std::string SqrtCase(Registers& r, const Instruction& in) {
    r[in.dst] = std::as_const(r[in.a]).Sqrt();
    return {};
}
// For a normalised u the smallest r with r * r >= u, in as many positions as
// it has digits (zero of length 0 for zero). With leading zero positions the
// bisection follows the length-first comparisons: nothing is prescribed
// beyond a value that keeps the invariants.
Expected SqrtModel(const Snapshot& before, const Instruction& in) {
    const BigInt& u = before[in.a];
    if (!model::IsNormalised(u)) {
        return Expected().WriteAny(in.dst);
    }
    const mpz_class value = ValueOf(u);
    mpz_class root = sqrt(value);
    if (root * root < value) {
        root += 1;
    }
    return Expected().Write(in.dst, Image({root, DecimalDigits(root)}));
}

// --- The harness's own steps: fields written as a caller may --------------------

// The length set directly; positions above it cleared, leading zero
// positions where it grows.
std::string ResizeCase(Registers& r, const Instruction& in) {
    BigInt& x = r[in.a];
    x.length = in.number;
    std::fill(x.digits + in.number, x.digits + BigInt::MaxDigits, 0);
    return {};
}

// The length cut to the significant digits, at least 1.
std::string NormaliseCase(Registers& r, const Instruction& in) {
    BigInt& x = r[in.a];
    const int32_t n = std::max(DecimalDigits(ValueOf(x)), 1);
    x.length = n;
    std::fill(x.digits + n, x.digits + BigInt::MaxDigits, 0);
    return {};
}

// A digit 1 to 9 written above the length, where a value that the class made
// holds 0: from the length up to a near place, or at a far one alone.
// Nothing at the capacity, which has no position above it.
std::string StrayCase(Registers& r, const Instruction& in) {
    BigInt& x = r[in.a];
    const int32_t room = BigInt::MaxDigits - x.length;
    if (room > 0) {
        const int32_t last = x.length + in.number % room;
        std::fill(x.digits + (in.number < kFarStray ? x.length : last), x.digits + last + 1, in.digit);
    }
    return {};
}

}  // namespace

// The registers of each row's bytes follow the opcode in this order: the
// destination when it makes a value, then the ones it reads.
const std::vector<Operation>& Table() {
    // One row per operation, its fields in columns.
    // clang-format off
    static const std::vector<Operation> table = {
        // name, makesValue, reads, arg, cost, stray, case, model
        {"Construct",          true,   0,  Arg::kText,    Cost::kCheap,   Stray::kTaken,    ConstructCase,          ConstructModel},
        {"SetText",            false,  1,  Arg::kText,    Cost::kCheap,   Stray::kTaken,    SetTextCase,            SetTextModel},
        {"CopyConstruct",      true,   1,  Arg::kNone,    Cost::kCheap,   Stray::kTaken,    CopyConstructCase,      CopyConstructModel},
        {"Assign",             true,   1,  Arg::kNone,    Cost::kCheap,   Stray::kTaken,    AssignCase,             AssignModel},
        {"ClearAbove",         false,  1,  Arg::kEnd,     Cost::kCheap,   Stray::kTaken,    ClearAboveCase,         ClearAboveModel},
        {"SignificantDigits",  false,  1,  Arg::kNone,    Cost::kCheap,   Stray::kTaken,    SignificantDigitsCase,  SignificantDigitsModel},
        {"IsZero",             false,  1,  Arg::kNone,    Cost::kCheap,   Stray::kTaken,    IsZeroCase,             IsZeroModel},
        {"ShiftLeft",          false,  1,  Arg::kShifts,  Cost::kCheap,   Stray::kTaken,    ShiftLeftCase,          ShiftLeftModel},
        {"Print",              false,  1,  Arg::kLabel,   Cost::kCheap,   Stray::kTaken,    PrintCase,              PrintModel},
        {"Compare",            false,  2,  Arg::kNone,    Cost::kCheap,   Stray::kCleaned,  CompareCase,            CompareModel},
        {"Add",                true,   2,  Arg::kNone,    Cost::kCheap,   Stray::kTaken,    AddCase,                AddModel},
        {"Sub",                true,   2,  Arg::kNone,    Cost::kCheap,   Stray::kCleaned,  SubCase,                SubModel},
        {"Mult",               false,  1,  Arg::kDigit,   Cost::kCheap,   Stray::kTaken,    MultCase,               MultModel},
        {"Times",              true,   2,  Arg::kNone,    Cost::kCostly,  Stray::kTaken,    TimesCase,              TimesModel},
        {"Increment",          false,  1,  Arg::kNone,    Cost::kCheap,   Stray::kCleaned,  IncrementCase,          IncrementModel},
        {"Div",                true,   2,  Arg::kNone,    Cost::kCostly,  Stray::kCleaned,  DivCase,                DivModel},
        {"Mod",                true,   2,  Arg::kNone,    Cost::kCostly,  Stray::kCleaned,  ModCase,                ModModel},
        {"Half",               true,   1,  Arg::kNone,    Cost::kCheap,   Stray::kTaken,    HalfCase,               HalfModel},
        {"Sqrt",               true,   1,  Arg::kNone,    Cost::kRoot,    Stray::kCleaned,  SqrtCase,               SqrtModel},
        {"Resize",             false,  1,  Arg::kLength,  Cost::kCheap,   Stray::kTaken,    ResizeCase,             nullptr},
        {"Normalise",          false,  1,  Arg::kNone,    Cost::kCheap,   Stray::kTaken,    NormaliseCase,          nullptr},
        {"Stray",              false,  1,  Arg::kStray,   Cost::kCheap,   Stray::kTaken,    StrayCase,              nullptr},
    };
    // clang-format on
    return table;
}

}  // namespace fuzz
