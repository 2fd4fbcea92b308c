// The arithmetic of both demonstrations end to end, without printing: the
// values built from text, every term by its chain of Times from the left, the
// sums and differences in the demonstrations' order, each result assigned to
// its named value. Where a demonstration prints a number, these hand it to
// `shown`. The GMP twin evaluates the same chains with mpz_class.
#include <benchmark/benchmark.h>
#include <gmpxx.h>

#include <string>
#include <vector>

#include "BigInt.h"
#include "Registry.h"
#include "StoredValue.h"

namespace {

template <typename Shown>
void Quartic(Shown&& shown) {
    const BigInt x("10864");
    const BigInt y("18817");
    const BigInt neun("9");
    const BigInt zwei("2");
    BigInt erg("0");
    {
        const BigInt y4 = y.Times(y).Times(y).Times(y);
        BigInt zweiY2 = zwei.Times(y).Times(y);
        erg = neun.Times(x).Times(x).Times(x).Times(x).Add(zweiY2).Sub(y4);
    }
    shown(erg);
    {
        BigInt zweiY2 = zwei.Times(y).Times(y);
        erg = neun.Times(x).Times(x).Times(x).Times(x).Add(zweiY2);
    }
    shown(erg);
    erg = y.Times(y).Times(y).Times(y);
    shown(erg);
}

template <typename Shown>
void QuarticGmp(Shown&& shown) {
    const mpz_class x("10864");
    const mpz_class y("18817");
    const mpz_class neun("9");
    const mpz_class zwei("2");
    mpz_class erg("0");
    {
        const mpz_class y4 = y * y * y * y;
        const mpz_class zweiY2 = zwei * y * y;
        erg = neun * x * x * x * x + zweiY2 - y4;
    }
    shown(erg);
    {
        const mpz_class zweiY2 = zwei * y * y;
        erg = neun * x * x * x * x + zweiY2;
    }
    shown(erg);
    erg = y * y * y * y;
    shown(erg);
}

template <typename Shown>
void Octic(Shown&& shown) {
    const BigInt A("83521");
    const BigInt B("578");
    const BigInt x("9478657");
    const BigInt y("2298912");
    const BigInt zwei("2");
    BigInt erg1("0");
    BigInt erg2("0");
    BigInt erg("0");
    {
        BigInt x8 = x.Times(x).Times(x).Times(x).Times(x).Times(x).Times(x).Times(x);
        erg1 = zwei.Times(x).Times(x).Times(x).Times(x).Add(x8);
    }
    {
        BigInt zweiX6 = zwei.Times(x).Times(x).Times(x).Times(x).Times(x).Times(x);
        BigInt bX2Y4 = B.Times(x).Times(x).Times(y).Times(y).Times(y).Times(y);
        erg2 = A.Times(y).Times(y).Times(y).Times(y).Times(y).Times(y).Times(y).Times(y).Add(bX2Y4).Add(zweiX6);
    }
    erg = erg1.Sub(erg2);
    shown(erg);
    shown(erg1);
    shown(erg2);
    shown(static_cast<long>(erg1.SignificantDigits()));
}

template <typename Shown>
void OcticGmp(Shown&& shown) {
    const mpz_class A("83521");
    const mpz_class B("578");
    const mpz_class x("9478657");
    const mpz_class y("2298912");
    const mpz_class zwei("2");
    mpz_class erg1("0");
    mpz_class erg2("0");
    mpz_class erg("0");
    {
        const mpz_class x8 = x * x * x * x * x * x * x * x;
        erg1 = zwei * x * x * x * x + x8;
    }
    {
        const mpz_class zweiX6 = zwei * x * x * x * x * x * x;
        const mpz_class bX2Y4 = B * x * x * y * y * y * y;
        erg2 = A * y * y * y * y * y * y * y * y + bX2Y4 + zweiX6;
    }
    erg = erg1 - erg2;
    shown(erg);
    shown(erg1);
    shown(erg2);
    shown(static_cast<long>(mpz_sizeinbase(erg1.get_mpz_t(), 10)));
}

// A shown number as the digits the program prints: a BigInt's stored form
// (leading zero positions would show), GMP's decimal text, a digit count.
std::string Printed(const BigInt& value) { return testsupport::Shown(value); }
std::string Printed(const mpz_class& value) { return value.get_str(); }
std::string Printed(long value) { return std::to_string(value); }

// What a demonstration shows, in order, as decimal text.
template <typename Demo>
std::vector<std::string> Shown(Demo demo) {
    std::vector<std::string> lines;
    demo([&lines](const auto& value) { lines.push_back(Printed(value)); });
    return lines;
}

// Runs a BigInt demonstration after checking that it shows what its GMP twin shows.
template <typename Demo, typename Twin>
void RunChecked(benchmark::State& state, Demo demo, Twin twin) {
    const std::vector<std::string> got = Shown(demo);
    const std::vector<std::string> expected = Shown(twin);
    if (got != expected) {
        state.SkipWithError("BigInt and GMP disagree");
        return;
    }
    for (auto _ : state) {
        demo([](const auto& value) { benchmark::DoNotOptimize(value); });
    }
}

template <typename Demo>
void RunGmp(benchmark::State& state, Demo demo) {
    for (auto _ : state) {
        demo([](const auto& value) { benchmark::DoNotOptimize(value); });
    }
}

void QuarticBigInt(benchmark::State& state) {
    RunChecked(
        state, [](auto&& shown) { Quartic(shown); }, [](auto&& shown) { QuarticGmp(shown); });
}

void QuarticGmpOnly(benchmark::State& state) {
    RunGmp(state, [](auto&& shown) { QuarticGmp(shown); });
}

void OcticBigInt(benchmark::State& state) {
    RunChecked(
        state, [](auto&& shown) { Octic(shown); }, [](auto&& shown) { OcticGmp(shown); });
}

void OcticGmpOnly(benchmark::State& state) {
    RunGmp(state, [](auto&& shown) { OcticGmp(shown); });
}

}  // namespace

void RegisterDemonstrations() {
    Register("DemoQuartic/arithmetic/BigInt", QuarticBigInt);
    Register("DemoQuartic/arithmetic/GMP", QuarticGmpOnly);
    Register("DemoOctic/arithmetic/BigInt", OcticBigInt);
    Register("DemoOctic/arithmetic/GMP", OcticGmpOnly);
}
