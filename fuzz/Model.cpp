// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include "Model.h"

#include <algorithm>
#include <vector>

#include "StoredForm.h"
#include "StoredValue.h"

namespace fuzz::model {

namespace {

using testsupport::ValueOf;

constexpr int32_t kMax = BigInt::MaxDigits;

// 10^0 to 10^(2 * kMax + 1), built before the first input runs: a table made
// during an input would look like a leak to libFuzzer, which then runs that
// input a second time.
const std::vector<mpz_class> kPowersOfTen = [] {
    std::vector<mpz_class> p(2 * kMax + 2);
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) {
        p[i] = p[i - 1] * 10;
    }
    return p;
}();

const mpz_class& PowerOfTen(int32_t n) { return kPowersOfTen.at(static_cast<size_t>(n)); }

// A result kept in 100 positions.
Form Wrapped(const mpz_class& value, int32_t length) { return {value % PowerOfTen(kMax), std::min(length, kMax)}; }

// At least one position for a result that is trimmed.
Form Trimmed(const mpz_class& value) { return {value, std::max(DecimalDigits(value), 1)}; }

const char* const kDivisionTooLarge = "Fehler, Divident zu gro\xDF\n";
const char* const kDivisionByZero = "Fehler: Division durch Null\n";
const char* const kSubtractionLine = "Fehler in der Subtraktion A-B\n";

// The refusals that Div and Mod share; `prescribed` false when neither applies.
Division Refusal(const BigInt& u, const BigInt& v) {
    if (Less(u, v)) {
        return {true, {0, 1}, kDivisionTooLarge};
    }
    if (ValueOf(v) == 0) {
        return {true, {0, 1}, kDivisionByZero};
    }
    return {false, {0, 0}, {}};
}

}  // namespace

const char* const kBadDigitLine = "Fehler: negative Zahl in Modul Mult\n";

std::string Shown(const Form& form) {
    const std::string digits = form.value == 0 ? std::string() : form.value.get_str();
    const auto length = static_cast<size_t>(form.length);
    if (form.value < 0 || digits.size() > length) {
        return {};
    }
    return std::string(length - digits.size(), '0') + digits;
}

int32_t DecimalDigits(const mpz_class& value) {
    if (value == 0) {
        return 0;
    }
    // sizeinbase may be one too large; the power of ten decides between the two.
    const auto n = static_cast<int32_t>(mpz_sizeinbase(value.get_mpz_t(), 10));
    return value >= PowerOfTen(n - 1) ? n : n - 1;
}

int32_t SignificantDigits(const BigInt& x) { return DecimalDigits(ValueOf(x)); }

std::string ShownOfText(std::string_view text) {
    if (text.empty()) {
        return "0";
    }
    const std::string_view rightmost = text.substr(text.size() - std::min(text.size(), size_t{kMax}));
    std::string shown;
    for (const char c : rightmost) {
        shown += (c >= '0' && c <= '9') ? c : '0';
    }
    return shown;
}

bool Less(const BigInt& u, const BigInt& v) {
    if (u.length != v.length) {
        return u.length < v.length;
    }
    return ValueOf(u) < ValueOf(v);
}

bool Equal(const BigInt& u, const BigInt& v) { return u.length == v.length && ValueOf(u) == ValueOf(v); }

bool IsZero(const BigInt& x) { return x.length <= 1 && ValueOf(x) == 0; }

std::string Printed(const char* label, const BigInt& x) {
    return std::string(label) + ": " + testsupport::Shown(x) + "\n";
}

Form Shifted(const BigInt& u, int32_t times) { return Wrapped(ValueOf(u) * PowerOfTen(times), u.length + times); }

// The length grows only for a carry out of the top used position.
Form DigitProduct(const BigInt& u, int32_t digit) {
    const mpz_class product = ValueOf(u) * digit;
    return Wrapped(product, std::max(u.length, DecimalDigits(product)));
}

// Zero of length 0 becomes 1 of length 1; 10^100 - 1 wraps round to zero.
Form Incremented(const BigInt& u) {
    const mpz_class sum = ValueOf(u) + 1;
    return Wrapped(sum, std::max(u.length, DecimalDigits(sum)));
}

// The longer operand's length, one more for a carry out of it.
Form Sum(const BigInt& u, const BigInt& v) {
    const mpz_class sum = ValueOf(u) + ValueOf(v);
    return Wrapped(sum, std::max({u.length, v.length, DecimalDigits(sum)}));
}

// Only u's positions take part and the last borrow is dropped; a u of length
// 0 gives length 0.
Form Difference(const BigInt& u, const BigInt& v) {
    const mpz_class& m = PowerOfTen(u.length);
    mpz_class diff = (ValueOf(u) - ValueOf(v)) % m;
    if (diff < 0) {
        diff += m;
    }
    return u.length == 0 ? Form{0, 0} : Trimmed(diff);
}

std::string SubtractionReport(const BigInt& u, const BigInt& v) {
    if (!Less(u, v)) {
        return {};
    }
    return kSubtractionLine + Printed("A: ", u) + Printed("B: ", v);
}

// A v of length 0 adds no partial product: zero of length 1.
Form Product(const BigInt& u, const BigInt& v) {
    const mpz_class product = ValueOf(u) * ValueOf(v);
    if (v.length == 0) {
        return {0, 1};
    }
    return Wrapped(product, std::max({u.length + v.length - 1, DecimalDigits(product), 1}));
}

// Length 0 for a half of zero.
Form Half(const BigInt& u) {
    const mpz_class half = ValueOf(u) / 2;
    return {half, DecimalDigits(half)};
}

// The smallest r with r * r >= u; zero of length 0 for zero.
Form Root(const BigInt& u) {
    const mpz_class value = ValueOf(u);
    mpz_class root = sqrt(value);
    if (root * root < value) {
        root += 1;
    }
    return {root, DecimalDigits(root)};
}

Division Quotient(const BigInt& u, const BigInt& v) {
    Division d = Refusal(u, v);
    if (!d.prescribed && IsNormalised(u) && IsNormalised(v)) {
        d = {true, Trimmed(ValueOf(u) / ValueOf(v)), {}};
    }
    return d;
}

Division Remainder(const BigInt& u, const BigInt& v) {
    Division d = Refusal(u, v);
    if (!d.prescribed && IsNormalised(u) && IsNormalised(v)) {
        d = {true, Trimmed(ValueOf(u) % ValueOf(v)), {}};
    }
    return d;
}

}  // namespace fuzz::model
