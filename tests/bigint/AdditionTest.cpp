// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>

#include <bigint/BigInt.h>
#include "Cases.h"

using namespace testsupport;

namespace {

const BinaryCase kSums[] = {
    {"999", "1", "1000"},
    {"1", "999", "1000"},
    {"5", "5", "10"},
    {"455", "545", "1000"},
    {"0", "0", "0"},
    {"00", "0", "00"},
    {"1", "00", "01"},
    {"0012", "5", "0017"},
    {"", "123", "123"},
    {"123", "", "123"},
    {"", "", ""},
    {"125372283822342144", "708158978", "125372284530501122"},
    {Repeated('9', 99), "1", "1" + Repeated('0', 99)},
    // The carry out of position 99 is dropped.
    {Repeated('9', 100), "1", Repeated('0', 100)},
    {"5" + Repeated('0', 99), "5" + Repeated('0', 99), Repeated('0', 100)},
    {Repeated('9', 100), Repeated('9', 100), Repeated('9', 99) + "8"},
};

class Sum : public testing::TestWithParam<BinaryCase> {};

TEST_P(Sum, DigitByDigitOperandsKept) {
    ExpectQuietResult(GetParam(), [](BigInt& u, BigInt& v) { return u.Add(v); });
}

INSTANTIATE_TEST_SUITE_P(Cases, Sum, testing::ValuesIn(kSums), JoinedBy{"plus"});

TEST(Add, ClearsOnlyTheShorterOperandUpToTheLongerLength) {
    BigInt u("1");
    BigInt v("999");
    u.digits[1] = u.digits[2] = u.digits[3] = 4;  // stray digits above u's length
    EXPECT_EQ(Shown(u.Add(v)), "1000");
    EXPECT_EQ(u.length, 1);
    EXPECT_EQ(u.digits[1], 0);
    EXPECT_EQ(u.digits[2], 0);
    EXPECT_EQ(u.digits[3], 4);
}

TEST(Add, OneObjectOnBothSidesDoubles) {
    BigInt u("4711");
    EXPECT_EQ(Shown(u.Add(u)), "9422");
    EXPECT_EQ(Shown(u), "4711");
}

const BinaryCase kDifferences[] = {
    {"1000", "1", "999"},
    {"100", "100", "0"},
    {"100", "99", "1"},
    {"1000", "999", "1"},
    {"00", "0", "0"},
    {"01", "5", "96"},  // no report (length 2 against 1); the final borrow is dropped
    {"125372284530501122", "125372284530501121", "1"},
    {Repeated('9', 100), Repeated('9', 100), "0"},
    {"1" + Repeated('0', 99), "1", Repeated('9', 99)},
    {"", "", ""},
};

class Difference : public testing::TestWithParam<BinaryCase> {};

TEST_P(Difference, SubtractsAndTrimsWithoutReport) {
    ExpectQuietResult(GetParam(), [](const BigInt& u, const BigInt& v) { return u.Sub(v); });
}

INSTANTIATE_TEST_SUITE_P(Cases, Difference, testing::ValuesIn(kDifferences), JoinedBy{"minus"});

TEST(Sub, SmallerLeftOperandIsReportedAndWrapsWithinItsLength) {
    const BinaryCase cases[] = {
        {"5", "7", "8"},
        {"12", "345", "67"},
        {"12", "007", "5"},  // reported by length, although 12 > 7
        {"0", "1", "9"},
    };
    for (const BinaryCase& c : cases) {
        const BigInt u = FromShown(c.u);
        const BigInt v = FromShown(c.v);
        std::string shown;
        const std::string output = CapturedOutput([&] { shown = Shown(u.Sub(v)); });
        EXPECT_EQ(shown, c.result) << c.u << " - " << c.v;
        EXPECT_EQ(output, "Fehler in der Subtraktion A-B\nA: : " + c.u + "\nB: : " + c.v + "\n");
    }
}

TEST(Sub, OneObjectOnBothSidesGivesZero) {
    const BigInt u("98765");
    EXPECT_EQ(Shown(u.Sub(u)), "0");
}

}  // namespace
