// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>

#include <bigint/BigInt.h>
#include "Cases.h"

using namespace testsupport;

namespace {

struct DigitCase {
    std::string u;
    int32_t d;
    std::string result;
};

TEST(Mult, MultipliesInPlaceByOneDigit) {
    const DigitCase cases[] = {
        {"99", 9, "891"},
        {"9", 9, "81"},
        {"5", 2, "10"},
        {"12", 0, "00"},
        {"0", 0, "0"},
        {"123", 1, "123"},
        {"007", 3, "021"},
        {"", 7, ""},
        // The carry out of position 99 is dropped.
        {"5" + Repeated('0', 99), 2, Repeated('0', 100)},
        {Repeated('9', 100), 9, Repeated('9', 99) + "1"},
    };
    for (const DigitCase& c : cases) {
        BigInt value = FromShown(c.u);
        const std::string output = CapturedOutput([&] { value.Mult(c.d); });
        EXPECT_EQ(Shown(value), c.result) << c.u << " * " << c.d;
        EXPECT_EQ(BrokenInvariant(value), "");
        EXPECT_EQ(output, "");
    }
}

TEST(Mult, DigitOutsideZeroToNineIsReportedAndChangesNothing) {
    for (const int32_t d : {10, -1, 100, INT32_MIN}) {
        BigInt value("12");
        const std::string output = CapturedOutput([&] { value.Mult(d); });
        EXPECT_EQ(output, "Fehler: negative Zahl in Modul Mult\n") << d;
        EXPECT_EQ(Shown(value), "12");
    }
}

const BinaryCase kProducts[] = {
    {"99", "99", "9801"},
    {"12", "0", "00"},
    {"0", "12", "00"},
    {"0", "123", "000"},
    {"5", "0", "0"},
    {"0", "0", "0"},
    {"12", "10", "120"},
    {"9", "101", "909"},
    {"12", "00", "000"},
    {"012", "5", "060"},
    {"012", "9", "108"},
    {"123", "1", "123"},
    {"12", "", "0"},
    {"", "12", "0"},  // every partial product is zero of length 0 shifted up
    {"10864", "10864", "118026496"},
    {"9478657", "9478657", "89844938523649"},
    {Repeated('9', 50), Repeated('9', 50), Repeated('9', 49) + "8" + Repeated('0', 49) + "1"},
    // Beyond the capacity the product is kept modulo 10^100.
    {"1" + Repeated('0', 99), "10", Repeated('0', 100)},
    {Repeated('9', 100), Repeated('9', 100), Repeated('0', 99) + "1"},
    {"2" + Repeated('0', 50), "5" + Repeated('0', 49), Repeated('0', 100)},
};

class Product : public testing::TestWithParam<BinaryCase> {};

TEST_P(Product, KeepsOperandsAndZeroPositions) {
    ExpectQuietResult(GetParam(), [](const BigInt& u, const BigInt& v) { return u.Times(v); });
}

INSTANTIATE_TEST_SUITE_P(Cases, Product, testing::ValuesIn(kProducts), JoinedBy{"times"});

TEST(Times, OneObjectOnBothSidesSquares) {
    const BigInt u("18817");
    EXPECT_EQ(Shown(u.Times(u)), "354079489");
    EXPECT_EQ(Shown(u), "18817");
}

TEST(Times, PowerChainsOfTheDemonstrations) {
    const BigInt x("9478657");
    const BigInt zwei("2");
    BigInt power = x;
    for (int i = 1; i < 8; ++i) {
        power = power.Times(x);
    }
    EXPECT_EQ(Shown(power), "65159007934734221440265638279326395706027073671999590401");
    EXPECT_EQ(Shown(zwei.Times(x).Times(x).Times(x).Times(x)), "16144225956636536303464550402");
}

}  // namespace
