// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// The value surface measured: its text conversions beside GMP's
// ("<case>/BigInt" and ".../GMP"), and its checked operators beside the
// members that compute the same ("<case>/operator" and ".../member"), on
// normalised operands at the demonstrations' sizes (18 and 56 digits) and at
// the capacity. Each case checks its result against its twin's first, so a
// figure never comes from a wrong computation. Neither side allocates: GMP
// writes its text into a buffer of the caller's and reads into a value that
// lives across iterations; BigInt returns by value and copy-assigns, as its
// callers do.
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <gmpxx.h>

#include <cstring>
#include <string>
#include <system_error>

#include <bigint/BigInt.h>
#include "Operands.h"
#include "Registry.h"
#include "StoredValue.h"

namespace {

// Texts of 10, 50 and 100 digits: fixed pseudo-random digits (the first ten
// of x^7, and two of the operands at the capacity).
constexpr const char* kText10 = "6874286930";
constexpr const char* kText50 = operands::kA50;
constexpr const char* kText100 = operands::kU100;

void RegisterTexts() {
    for (const char* text : {kText10, kText50, kText100}) {
        const std::string size = std::to_string(std::strlen(text));
        Register("to_chars/" + size + "/BigInt", [text](benchmark::State& state) {
            const BigInt value(text);
            char buffer[BigInt::MaxDigits];
            const std::to_chars_result written = to_chars(buffer, buffer + sizeof buffer, value);
            if (written.ec != std::errc{} || std::string(buffer, written.ptr) != text) {
                state.SkipWithError("to_chars does not give the text back");
                return;
            }
            for (auto _ : state) {
                benchmark::DoNotOptimize(to_chars(buffer, buffer + sizeof buffer, value));
                benchmark::ClobberMemory();
            }
        });
        Register("to_chars/" + size + "/GMP", [text](benchmark::State& state) {
            const mpz_class value(text);
            // mpz_get_str needs room for the digits, a sign and the NUL.
            char buffer[BigInt::MaxDigits + 2];
            for (auto _ : state) {
                benchmark::DoNotOptimize(mpz_get_str(buffer, 10, value.get_mpz_t()));
                benchmark::ClobberMemory();
            }
        });
        Register("from_chars/" + size + "/BigInt", [text](benchmark::State& state) {
            const char* last = text + std::strlen(text);
            BigInt value("0");
            if (from_chars(text, last, value).ec != std::errc{} || testsupport::ValueOf(value) != mpz_class(text)) {
                state.SkipWithError("from_chars does not read the text's value");
                return;
            }
            for (auto _ : state) {
                benchmark::DoNotOptimize(from_chars(text, last, value));
                benchmark::ClobberMemory();
            }
        });
        Register("from_chars/" + size + "/GMP", [text](benchmark::State& state) {
            mpz_class value(0);
            for (auto _ : state) {
                benchmark::DoNotOptimize(mpz_set_str(value.get_mpz_t(), text, 10));
                benchmark::ClobberMemory();
            }
        });
    }
}

using namespace operands;

struct Case {
    const char* size;
    const char* u;
    const char* v;
};

// Registers "<operation>/<size>/operator" and ".../member": `checked` is the
// operator, `member` the member that computes the same, each writing into `r`.
template <typename Checked, typename Member>
void OperatorPair(const char* operation, const Case& c, Checked checked, Member member) {
    const std::string name = std::string(operation) + "/" + c.size;
    const char* u = c.u;
    const char* v = c.v;
    Register(name + "/operator", [=](benchmark::State& state) {
        const BigInt a(u);
        const BigInt b(v);
        BigInt r("0");
        BigInt expected("0");
        BigInt left(u);
        BigInt right(v);
        checked(a, b, r);
        member(left, right, expected);
        if (testsupport::ValueOf(r) != testsupport::ValueOf(expected)) {
            state.SkipWithError("the operator and the member disagree");
            return;
        }
        for (auto _ : state) {
            checked(a, b, r);
            benchmark::DoNotOptimize(r);
        }
    });
    Register(name + "/member", [=](benchmark::State& state) {
        BigInt a(u);
        BigInt b(v);
        BigInt r("0");
        for (auto _ : state) {
            member(a, b, r);
            benchmark::DoNotOptimize(r);
        }
    });
}

void RegisterOperators() {
    for (const Case& c : {Case{"18", kY4, kNineX4}, Case{"56", kLeft, kRight}, Case{"100", kB100, kA100}}) {
        OperatorPair(
            "a+b",
            c,
            [](const BigInt& a, const BigInt& b, BigInt& r) { r = a + b; },
            [](BigInt& a, BigInt& b, BigInt& r) { r = a.Add(b); });
        OperatorPair(
            "a-b",
            c,
            [](const BigInt& a, const BigInt& b, BigInt& r) { r = a - b; },
            [](BigInt& a, BigInt& b, BigInt& r) { r = a.Sub(b); });
    }
    // Products of 18, 56 and 100 digits: y^2 y^2, the octic's x^7 x, and 50 by 50 digits.
    for (const Case& c : {Case{"18", kY2, kY2}, Case{"56", kX7, kX}, Case{"100", kA50, kB50}}) {
        OperatorPair(
            "a*b",
            c,
            [](const BigInt& a, const BigInt& b, BigInt& r) { r = a * b; },
            [](BigInt& a, BigInt& b, BigInt& r) { r = a.Times(b); });
    }
    // Dividends of 18, 56 and 100 digits: y^4 / y^2, x^8 / x, and 100 by 50 digits.
    for (const Case& c : {Case{"18", kY4, kY2}, Case{"56", kX8, kX}, Case{"100", kU100, kA50}}) {
        OperatorPair(
            "a/b",
            c,
            [](const BigInt& a, const BigInt& b, BigInt& r) { r = a / b; },
            [](BigInt& a, BigInt& b, BigInt& r) { r = a.Div(b); });
        OperatorPair(
            "a%b",
            c,
            [](const BigInt& a, const BigInt& b, BigInt& r) { r = a % b; },
            [](BigInt& a, BigInt& b, BigInt& r) { r = a.Mod(b); });
    }
}

}  // namespace

void RegisterValues() {
    RegisterTexts();
    RegisterOperators();
}
