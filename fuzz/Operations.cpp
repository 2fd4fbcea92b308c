// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// Each operation's case and model: the members' in the order of the table at
// the end, then the value surface's, by kind. A model states with GMP what
// BigInt.h promises for its member: the member's comment, the table of what
// each member does with digits above the length, and the table of edges and
// errors; for the value surface after the class, each declaration's contract.
// The comments here say only what a model adds to the header.
#include "Operations.h"

#include <gmpxx.h>

#include <algorithm>
#include <functional>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "Escaped.h"
#include "StoredValue.h"

namespace fuzz {

Registers::Registers() {
    for (auto& r : reg_) {
        r = std::make_unique<BigInt>("0");
    }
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
using model::kMax;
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
Expected SetTextModel(const Snapshot& /*before*/, const Instruction& in) {
    return Expected().Write(in.a, Image(model::FormOfText(in.text)));
}

std::string CopyConstructCase(Registers& r, const Instruction& in) {
    r.Replace(in.dst, std::make_unique<BigInt>(r[in.a]));
    return {};
}
Expected CopyConstructModel(const Snapshot& before, const Instruction& in) {
    return Expected().Write(in.dst, Image(model::FormOf(before[in.a])));
}

std::string AssignCase(Registers& r, const Instruction& in) {
    const BigInt& result = (r[in.dst] = r[in.a]);
    return &result == &r[in.dst] ? "the assigned value" : "another object";
}
Expected AssignModel(const Snapshot& before, const Instruction& in) {
    Expected e;
    e.Write(in.dst, before[in.a]).answer = "the assigned value";
    return e;
}

std::string ClearAboveCase(Registers& r, const Instruction& in) {
    r[in.a].ClearAbove(in.number);
    return {};
}
Expected ClearAboveModel(const Snapshot& before, const Instruction& in) {
    return Expected().Write(in.a, model::Cleared(before[in.a], in.number));
}

std::string SignificantDigitsCase(Registers& r, const Instruction& in) {
    return std::to_string(r[in.a].SignificantDigits());
}
Expected SignificantDigitsModel(const Snapshot& before, const Instruction& in) {
    Expected e;
    e.answer = std::to_string(DecimalDigits(ValueOf(before[in.a])));
    return e;
}

std::string IsZeroCase(Registers& r, const Instruction& in) { return Words(r[in.a].IsZero()); }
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
Expected ShiftLeftModel(const Snapshot& before, const Instruction& in) {
    const model::Fields& u = before[in.a];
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
    r[in.a].Print(in.text.c_str());
    return {};
}
Expected PrintModel(const Snapshot& before, const Instruction& in) {
    Expected e;
    e.lines = model::Printed(in.text, before[in.a]);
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
// Of two operands of equal length, the argument counts as the shorter one.
Expected AddModel(const Snapshot& before, const Instruction& in) {
    const model::Fields& u = before[in.a];
    const model::Fields& v = before[in.b];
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
Expected SubModel(const Snapshot& before, const Instruction& in) {
    const model::Fields& u = before[in.a];
    const model::Fields& v = before[in.b];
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
Expected MultModel(const Snapshot& before, const Instruction& in) {
    Expected e;
    if (in.number < 0 || in.number > 9) {
        e.lines = kBadDigitLine;
        return e;
    }
    const model::Fields& u = before[in.a];
    const mpz_class product = ValueOf(u) * in.number;
    return e.Write(in.a, Image(model::Wrapped(product, std::max(u.length, DecimalDigits(product))), u));
}

std::string TimesCase(Registers& r, const Instruction& in) {
    r[in.dst] = std::as_const(r[in.a]).Times(r[in.b]);
    return {};
}
Expected TimesModel(const Snapshot& before, const Instruction& in) {
    const model::Fields& u = before[in.a];
    const model::Fields& v = before[in.b];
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
Expected Division(const Snapshot& before, const Instruction& in, bool quotient) {
    const model::Fields& u = before[in.a];
    const model::Fields& v = before[in.b];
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
Expected HalfModel(const Snapshot& before, const Instruction& in) {
    const mpz_class half = ValueOf(before[in.a]) / 2;
    return Expected().Write(in.dst, Image({half, DecimalDigits(half)}));
}

std::string SqrtCase(Registers& r, const Instruction& in) {
    r[in.dst] = std::as_const(r[in.a]).Sqrt();
    return {};
}
// With leading zero positions the header promises no particular root: any
// value the class may make.
Expected SqrtModel(const Snapshot& before, const Instruction& in) {
    const model::Fields& u = before[in.a];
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

// --- The value surface ------------------------------------------------------------
//
// Its operations read the value whatever the stored form, digits above the
// length included, write nothing, leave every operand alone and give
// normalised results; a failure writes no result at all. The cases answer a
// throw by the standard exception's type, which is what the header promises
// (its what() is a message for people).

const char* const kOverflowThrown = "throws std::overflow_error";
const char* const kBelowZeroThrown = "throws std::range_error";
const char* const kZeroDivisorThrown = "throws std::domain_error";

template <typename Action>
std::string Thrown(Action action) {
    try {
        action();
        return {};
    } catch (const std::overflow_error&) {
        return kOverflowThrown;
    } catch (const std::range_error&) {
        return kBelowZeroThrown;
    } catch (const std::domain_error&) {
        return kZeroDivisorThrown;
    }
}

std::string CodeWords(std::errc code) {
    switch (code) {
        case std::errc::value_too_large: return "value_too_large";
        case std::errc::result_out_of_range: return "result_out_of_range";
        case std::errc::argument_out_of_domain: return "argument_out_of_domain";
        case std::errc::invalid_argument: return "invalid_argument";
        default: return code == std::errc{} ? "ok" : "errc " + std::to_string(static_cast<int>(code));
    }
}

// The value of a normalised result.
model::Fields Normal(const mpz_class& value) { return Image(model::Trimmed(value)); }

// What u op v gives on the value surface: the value, or the exception its
// operator throws and the code its checked_ form returns.
struct ValueOutcome {
    const char* thrown = nullptr;
    std::string code = "ok";
    mpz_class value;
};

ValueOutcome Arithmetic(char op, const mpz_class& u, const mpz_class& v) {
    ValueOutcome o;
    if (u < 0 || v < 0) {
        o.thrown = kBelowZeroThrown;
        o.code = "result_out_of_range";
        return o;
    }
    if ((op == '/' || op == '%') && v == 0) {
        o.thrown = kZeroDivisorThrown;
        o.code = "argument_out_of_domain";
        return o;
    }
    switch (op) {
        case '+': o.value = u + v; break;
        case '-': o.value = u - v; break;
        case '*': o.value = u * v; break;
        case '/': o.value = u / v; break;
        default: o.value = u % v; break;
    }
    if (o.value < 0) {
        o.thrown = kBelowZeroThrown;
        o.code = "result_out_of_range";
    } else if (o.value >= model::PowerOfTen(kMax)) {
        o.thrown = kOverflowThrown;
        o.code = "value_too_large";
    }
    return o;
}

template <char Op, typename U, typename V>
BigInt Apply(const U& u, const V& v) {
    if constexpr (Op == '+') {
        return u + v;
    } else if constexpr (Op == '-') {
        return u - v;
    } else if constexpr (Op == '*') {
        return u * v;
    } else if constexpr (Op == '/') {
        return u / v;
    } else {
        return u % v;
    }
}

template <char Op, typename V>
void ApplyTo(BigInt& u, const V& v) {
    if constexpr (Op == '+') {
        u += v;
    } else if constexpr (Op == '-') {
        u -= v;
    } else if constexpr (Op == '*') {
        u *= v;
    } else if constexpr (Op == '/') {
        u /= v;
    } else {
        u %= v;
    }
}

template <char Op, typename U, typename V>
std::errc CheckedForm(const U& u, const V& v, BigInt& result) {
    if constexpr (Op == '+') {
        return checked_add(u, v, result);
    } else if constexpr (Op == '-') {
        return checked_sub(u, v, result);
    } else if constexpr (Op == '*') {
        return checked_mul(u, v, result);
    } else if constexpr (Op == '/') {
        return checked_div(u, v, result);
    } else {
        return checked_mod(u, v, result);
    }
}

// dst = a op b.
template <char Op>
std::string OperatorCase(Registers& r, const Instruction& in) {
    return Thrown([&] { r[in.dst] = Apply<Op>(std::as_const(r[in.a]), std::as_const(r[in.b])); });
}
// a op b into `target`, or the exception and no register changed.
template <char Op>
Expected ArithmeticInto(int target, const Snapshot& before, const Instruction& in) {
    const ValueOutcome o = Arithmetic(Op, ValueOf(before[in.a]), ValueOf(before[in.b]));
    Expected e;
    if (o.thrown != nullptr) {
        e.answer = o.thrown;
        return e;
    }
    return e.Write(target, Normal(o.value));
}
template <char Op>
Expected OperatorModel(const Snapshot& before, const Instruction& in) {
    return ArithmeticInto<Op>(in.dst, before, in);
}

// a op= b, where b may be a itself.
template <char Op>
std::string CompoundCase(Registers& r, const Instruction& in) {
    return Thrown([&] { ApplyTo<Op>(r[in.a], std::as_const(r[in.b])); });
}
template <char Op>
Expected CompoundModel(const Snapshot& before, const Instruction& in) {
    return ArithmeticInto<Op>(in.a, before, in);
}

// checked_op(a, b, dst), where dst may be a or b.
template <char Op>
std::string CheckedCase(Registers& r, const Instruction& in) {
    return CodeWords(CheckedForm<Op>(std::as_const(r[in.a]), std::as_const(r[in.b]), r[in.dst]));
}
template <char Op>
Expected CheckedModel(const Snapshot& before, const Instruction& in) {
    const ValueOutcome o = Arithmetic(Op, ValueOf(before[in.a]), ValueOf(before[in.b]));
    Expected e;
    e.answer = o.code;
    return o.thrown != nullptr ? e : e.Write(in.dst, Normal(o.value));
}

// Calls `action` with the integer as the type it has.
template <typename Action>
auto WithInteger(const Integer& k, Action action) {
    const unsigned long long m = k.magnitude;
    const long long s = k.negative ? static_cast<long long>(0ULL - m) : static_cast<long long>(m);
    switch (k.type) {
        case Integer::Type::kInt: return action(static_cast<int>(s));
        case Integer::Type::kUnsigned: return action(static_cast<unsigned>(m));
        case Integer::Type::kLongLong: return action(s);
        default: return action(m);
    }
}

mpz_class ValueOf(const Integer& k) {
    mpz_class value;
    mpz_import(value.get_mpz_t(), 1, -1, sizeof k.magnitude, 0, 0, &k.magnitude);
    return k.negative ? mpz_class(-value) : value;
}

// With a built-in integer k, in one of five forms: dst = a op k, dst = k op a,
// a op= k, checked_op(a, k, dst), checked_op(k, a, dst).
constexpr int kIntegerForms = 5;

template <char Op>
std::string IntegerCase(Registers& r, const Instruction& in) {
    return WithInteger(in.integer, [&](auto k) {
        const BigInt& a = r[in.a];
        switch (in.number % kIntegerForms) {
            case 0: return Thrown([&] { r[in.dst] = Apply<Op>(a, k); });
            case 1: return Thrown([&] { r[in.dst] = Apply<Op>(k, a); });
            case 2: return Thrown([&] { ApplyTo<Op>(r[in.a], k); });
            case 3: return CodeWords(CheckedForm<Op>(a, k, r[in.dst]));
            default: return CodeWords(CheckedForm<Op>(k, a, r[in.dst]));
        }
    });
}
template <char Op>
Expected IntegerModel(const Snapshot& before, const Instruction& in) {
    const int form = in.number % kIntegerForms;
    const mpz_class a = ValueOf(before[in.a]);
    const mpz_class k = ValueOf(in.integer);
    const bool integerFirst = form == 1 || form == 4;
    const ValueOutcome o = Arithmetic(Op, integerFirst ? k : a, integerFirst ? a : k);
    Expected e;
    if (form >= 3) {
        e.answer = o.code;
        return o.thrown != nullptr ? e : e.Write(in.dst, Normal(o.value));
    }
    if (o.thrown != nullptr) {
        e.answer = o.thrown;
        return e;
    }
    return e.Write(form == 2 ? in.a : in.dst, Normal(o.value));
}

// The six operators' answers, as a case and its model write them.
std::string Relations(bool eq, bool ne, bool lt, bool le, bool gt, bool ge) {
    return "== " + Words(eq) + ", != " + Words(ne) + ", < " + Words(lt) + ", <= " + Words(le) + ", > " + Words(gt) +
           ", >= " + Words(ge);
}
// What they answer for operands whose order is `order`: -1, 0 or 1.
std::string RelationsFor(int order) {
    return Relations(order == 0, order != 0, order<0, order <= 0, order> 0, order >= 0);
}

int Sign(int n) { return n < 0 ? -1 : n > 0 ? 1 : 0; }

// compare(a, b) and the six operators; equal values hash alike.
std::string ValueCompareCase(Registers& r, const Instruction& in) {
    const BigInt& x = r[in.a];
    const BigInt& y = r[in.b];
    const std::string words =
        "compare " + std::to_string(Sign(compare(x, y))) + ", " + Relations(x == y, x != y, x<y, x <= y, x> y, x >= y);
    return x == y ? words + (std::hash<BigInt>{}(x) == std::hash<BigInt>{}(y) ? ", one hash" : ", two hashes") : words;
}
Expected ValueCompareModel(const Snapshot& before, const Instruction& in) {
    const int order = Sign(cmp(ValueOf(before[in.a]), ValueOf(before[in.b])));
    Expected e;
    e.answer = "compare " + std::to_string(order) + ", " + RelationsFor(order) + (order == 0 ? ", one hash" : "");
    return e;
}

// The six operators with the integer k on the right (an even form) or on the
// left; a negative k is below every value.
std::string IntegerCompareCase(Registers& r, const Instruction& in) {
    return WithInteger(in.integer, [&](auto k) {
        const BigInt& x = r[in.a];
        if (in.number % 2 == 0) {
            return Relations(x == k, x != k, x<k, x <= k, x> k, x >= k);
        }
        return Relations(k == x, k != x, k<x, k <= x, k> x, k >= x);
    });
}
Expected IntegerCompareModel(const Snapshot& before, const Instruction& in) {
    const mpz_class x = ValueOf(before[in.a]);
    const mpz_class k = ValueOf(in.integer);
    Expected e;
    e.answer = RelationsFor(Sign(in.number % 2 == 0 ? cmp(x, k) : cmp(k, x)));
    return e;
}

// to_bigint(k) into dst for an even form, checked_to_bigint(k, dst) for an odd one.
std::string ToBigintCase(Registers& r, const Instruction& in) {
    return WithInteger(in.integer, [&](auto k) {
        if (in.number % 2 == 0) {
            return Thrown([&] { r[in.dst] = to_bigint(k); });
        }
        return CodeWords(checked_to_bigint(k, r[in.dst]));
    });
}
Expected ToBigintModel(const Snapshot& /*before*/, const Instruction& in) {
    const mpz_class k = ValueOf(in.integer);
    Expected e;
    if (k < 0) {
        e.answer = in.number % 2 == 0 ? kBelowZeroThrown : "result_out_of_range";
        return e;
    }
    e.answer = in.number % 2 == 0 ? "" : "ok";
    return e.Write(in.dst, Normal(k));
}

std::string IsqrtCase(Registers& r, const Instruction& in) {
    r[in.dst] = isqrt(std::as_const(r[in.a]));
    return {};
}
Expected IsqrtModel(const Snapshot& before, const Instruction& in) {
    return Expected().Write(in.dst, Normal(sqrt(ValueOf(before[in.a]))));
}

// The buffer to_chars writes into, larger than any room, so that a write past
// the room shows.
constexpr size_t kBuffer = 112;

std::string ToCharsCase(Registers& r, const Instruction& in) {
    std::string buffer(kBuffer, '#');
    const std::to_chars_result written = to_chars(buffer.data(), buffer.data() + in.number, std::as_const(r[in.a]));
    return CodeWords(written.ec) + " at " + std::to_string(written.ptr - buffer.data()) + ": " + buffer;
}
Expected ToCharsModel(const Snapshot& before, const Instruction& in) {
    const std::string text = ValueOf(before[in.a]).get_str();
    const auto room = static_cast<size_t>(in.number);
    Expected e;
    e.answer = text.size() <= room
                   ? "ok at " + std::to_string(text.size()) + ": " + text + std::string(kBuffer - text.size(), '#')
                   : "value_too_large at " + std::to_string(room) + ": " + std::string(kBuffer, '#');
    return e;
}

std::string ToStringCase(Registers& r, const Instruction& in) { return to_string(std::as_const(r[in.a])); }
Expected ToStringModel(const Snapshot& before, const Instruction& in) {
    Expected e;
    e.answer = ValueOf(before[in.a]).get_str();
    return e;
}

// Padded to the width, right-adjusted and then left-adjusted.
std::string StreamOutCase(Registers& r, const Instruction& in) {
    std::ostringstream out;
    out << std::setfill('*') << std::setw(in.number) << std::as_const(r[in.a]) << '|' << std::left
        << std::setw(in.number) << std::as_const(r[in.a]);
    return out.str();
}
Expected StreamOutModel(const Snapshot& before, const Instruction& in) {
    const std::string text = ValueOf(before[in.a]).get_str();
    const std::string padding(text.size() < static_cast<size_t>(in.number) ? in.number - text.size() : 0, '*');
    Expected e;
    e.answer = padding + text + "|" + text + padding;
    return e;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The run of digits at `from`, and whether its value fits.
struct Run {
    size_t end;
    mpz_class value;
    bool fits;
};

Run DigitsAt(const std::string& text, size_t from) {
    size_t end = from;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    const mpz_class value(text.substr(from, end - from), 10);
    return {end, value, value < model::PowerOfTen(kMax)};
}

// from_chars over the whole text into a.
std::string FromCharsCase(Registers& r, const Instruction& in) {
    const char* first = in.text.data();
    const std::from_chars_result read = from_chars(first, first + in.text.size(), r[in.a]);
    return CodeWords(read.ec) + " at " + std::to_string(read.ptr - first);
}
Expected FromCharsModel(const Snapshot& /*before*/, const Instruction& in) {
    Expected e;
    if (in.text.empty() || !IsDigit(in.text[0])) {
        e.answer = "invalid_argument at 0";
        return e;
    }
    const Run run = DigitsAt(in.text, 0);
    e.answer = (run.fits ? "ok at " : "result_out_of_range at ") + std::to_string(run.end);
    return run.fits ? e.Write(in.a, Normal(run.value)) : e;
}

// >> from a stream over the text into a; the answer says which state bits
// are set and what is left to read.
std::string StreamInCase(Registers& r, const Instruction& in) {
    std::istringstream stream(in.text);
    stream >> r[in.a];
    const std::string state = std::string("fail ") + Words(stream.fail()) + ", eof " + Words(stream.eof());
    stream.clear();
    return state + ", rest \"" + testsupport::Escaped(std::string(std::istreambuf_iterator<char>(stream), {})) + "\"";
}
Expected StreamInModel(const Snapshot& /*before*/, const Instruction& in) {
    const std::string& text = in.text;
    size_t from = text.find_first_not_of(" \t\n\v\f\r");
    Expected e;
    const auto state = [&](bool fail, bool eof, size_t rest) {
        e.answer = std::string("fail ") + Words(fail) + ", eof " + Words(eof) + ", rest \"" +
                   testsupport::Escaped(text.substr(rest)) + "\"";
    };
    if (from == std::string::npos) {
        state(true, true, text.size());
        return e;
    }
    if (!IsDigit(text[from])) {
        state(true, false, from);
        return e;
    }
    const Run run = DigitsAt(text, from);
    state(!run.fits, run.end == text.size(), run.end);
    return run.fits ? e.Write(in.a, Normal(run.value)) : e;
}

}  // namespace

// A row's place is its code in the inputs (Decoder.h): a new row goes at the
// end, so that no other row's code moves.
const std::vector<Operation>& Table() {
    // One row per operation, its fields in columns.
    // clang-format off
    static const std::vector<Operation> table = {
        // name,              makesValue,  reads,  arg,           stray,            slowAbove,  case,                   model
        {"Construct",          true,        0,      Arg::kText,    Stray::kTaken,    kMax,       ConstructCase,          ConstructModel},
        {"SetText",            false,       1,      Arg::kText,    Stray::kTaken,    kMax,       SetTextCase,            SetTextModel},
        {"CopyConstruct",      true,        1,      Arg::kNone,    Stray::kTaken,    kMax,       CopyConstructCase,      CopyConstructModel},
        {"Assign",             true,        1,      Arg::kNone,    Stray::kTaken,    kMax,       AssignCase,             AssignModel},
        {"ClearAbove",         false,       1,      Arg::kEnd,     Stray::kTaken,    kMax,       ClearAboveCase,         ClearAboveModel},
        {"SignificantDigits",  false,       1,      Arg::kNone,    Stray::kTaken,    kMax,       SignificantDigitsCase,  SignificantDigitsModel},
        {"IsZero",             false,       1,      Arg::kNone,    Stray::kTaken,    kMax,       IsZeroCase,             IsZeroModel},
        {"ShiftLeft",          false,       1,      Arg::kShifts,  Stray::kTaken,    kMax,       ShiftLeftCase,          ShiftLeftModel},
        {"Print",              false,       1,      Arg::kLabel,   Stray::kTaken,    kMax,       PrintCase,              PrintModel},
        {"Compare",            false,       2,      Arg::kNone,    Stray::kRefused,  kMax,       CompareCase,            CompareModel},
        {"Add",                true,        2,      Arg::kNone,    Stray::kTaken,    kMax,       AddCase,                AddModel},
        {"Sub",                true,        2,      Arg::kNone,    Stray::kRefused,  kMax,       SubCase,                SubModel},
        {"Mult",               false,       1,      Arg::kDigit,   Stray::kTaken,    kMax,       MultCase,               MultModel},
        {"Times",              true,        2,      Arg::kNone,    Stray::kTaken,    kMax,       TimesCase,              TimesModel},
        {"Increment",          false,       1,      Arg::kNone,    Stray::kRefused,  kMax,       IncrementCase,          IncrementModel},
        {"Div",                true,        2,      Arg::kNone,    Stray::kRefused,  kMax,       DivCase,                DivModel},
        {"Mod",                true,        2,      Arg::kNone,    Stray::kRefused,  kMax,       ModCase,                ModModel},
        {"Half",               true,        1,      Arg::kNone,    Stray::kTaken,    kMax,       HalfCase,               HalfModel},
        {"Sqrt",               true,        1,      Arg::kNone,    Stray::kRefused,  50,         SqrtCase,               SqrtModel},
        // The value surface.
        {"to_chars",           false,       1,      Arg::kSize,    Stray::kTaken,    kMax,       ToCharsCase,            ToCharsModel},
        {"to_string",          false,       1,      Arg::kNone,    Stray::kTaken,    kMax,       ToStringCase,           ToStringModel},
        {"operator<<",         false,       1,      Arg::kSize,    Stray::kTaken,    kMax,       StreamOutCase,          StreamOutModel},
        {"from_chars",         false,       1,      Arg::kText,    Stray::kTaken,    kMax,       FromCharsCase,          FromCharsModel},
        {"operator>>",         false,       1,      Arg::kText,    Stray::kTaken,    kMax,       StreamInCase,           StreamInModel},
        {"value comparisons",  false,       2,      Arg::kNone,    Stray::kTaken,    kMax,       ValueCompareCase,       ValueCompareModel},
        {"integer comparisons", false,      1,      Arg::kInteger, Stray::kTaken,    kMax,       IntegerCompareCase,     IntegerCompareModel},
        {"operator+",          true,        2,      Arg::kNone,    Stray::kTaken,    kMax,       OperatorCase<'+'>,      OperatorModel<'+'>},
        {"operator-",          true,        2,      Arg::kNone,    Stray::kTaken,    kMax,       OperatorCase<'-'>,      OperatorModel<'-'>},
        {"operator*",          true,        2,      Arg::kNone,    Stray::kTaken,    kMax,       OperatorCase<'*'>,      OperatorModel<'*'>},
        {"operator/",          true,        2,      Arg::kNone,    Stray::kTaken,    kMax,       OperatorCase<'/'>,      OperatorModel<'/'>},
        {"operator%",          true,        2,      Arg::kNone,    Stray::kTaken,    kMax,       OperatorCase<'%'>,      OperatorModel<'%'>},
        {"operator+=",         false,       2,      Arg::kNone,    Stray::kTaken,    kMax,       CompoundCase<'+'>,      CompoundModel<'+'>},
        {"operator-=",         false,       2,      Arg::kNone,    Stray::kTaken,    kMax,       CompoundCase<'-'>,      CompoundModel<'-'>},
        {"operator*=",         false,       2,      Arg::kNone,    Stray::kTaken,    kMax,       CompoundCase<'*'>,      CompoundModel<'*'>},
        {"operator/=",         false,       2,      Arg::kNone,    Stray::kTaken,    kMax,       CompoundCase<'/'>,      CompoundModel<'/'>},
        {"operator%=",         false,       2,      Arg::kNone,    Stray::kTaken,    kMax,       CompoundCase<'%'>,      CompoundModel<'%'>},
        {"checked_add",        true,        2,      Arg::kNone,    Stray::kTaken,    kMax,       CheckedCase<'+'>,       CheckedModel<'+'>},
        {"checked_sub",        true,        2,      Arg::kNone,    Stray::kTaken,    kMax,       CheckedCase<'-'>,       CheckedModel<'-'>},
        {"checked_mul",        true,        2,      Arg::kNone,    Stray::kTaken,    kMax,       CheckedCase<'*'>,       CheckedModel<'*'>},
        {"checked_div",        true,        2,      Arg::kNone,    Stray::kTaken,    kMax,       CheckedCase<'/'>,       CheckedModel<'/'>},
        {"checked_mod",        true,        2,      Arg::kNone,    Stray::kTaken,    kMax,       CheckedCase<'%'>,       CheckedModel<'%'>},
        {"+ integer",          true,        1,      Arg::kInteger, Stray::kTaken,    kMax,       IntegerCase<'+'>,       IntegerModel<'+'>},
        {"- integer",          true,        1,      Arg::kInteger, Stray::kTaken,    kMax,       IntegerCase<'-'>,       IntegerModel<'-'>},
        {"* integer",          true,        1,      Arg::kInteger, Stray::kTaken,    kMax,       IntegerCase<'*'>,       IntegerModel<'*'>},
        {"/ integer",          true,        1,      Arg::kInteger, Stray::kTaken,    kMax,       IntegerCase<'/'>,       IntegerModel<'/'>},
        {"% integer",          true,        1,      Arg::kInteger, Stray::kTaken,    kMax,       IntegerCase<'%'>,       IntegerModel<'%'>},
        {"to_bigint",          true,        0,      Arg::kInteger, Stray::kTaken,    kMax,       ToBigintCase,           ToBigintModel},
        {"isqrt",              true,        1,      Arg::kNone,    Stray::kTaken,    kMax,       IsqrtCase,              IsqrtModel},
    };
    // clang-format on
    return table;
}

}  // namespace fuzz
