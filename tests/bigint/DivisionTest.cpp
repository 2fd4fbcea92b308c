// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <bigint/BigInt.h>
#include "Cases.h"

using namespace testsupport;

namespace {

TEST(Increment, AddsOneInPlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"0", "1"},
        {"9", "10"},
        {"99", "100"},
        {"199", "200"},
        {"909", "910"},
        {"0099", "0100"},
        {"", "1"},
        {Repeated('9', 99), "1" + Repeated('0', 99)},
        // One hundred nines wrap round to zero at the capacity.
        {Repeated('9', 100), Repeated('0', 100)},
    };
    for (const auto& [before, after] : cases) {
        BigInt value = FromShown(before);
        value.Increment();
        EXPECT_EQ(Shown(value), after) << '"' << before << '"';
        EXPECT_EQ(BrokenInvariant(value), "");
    }
}

struct DivisionCase {
    std::string u;
    std::string v;
    std::string quotient;
    std::string remainder;
};

std::ostream& operator<<(std::ostream& out, const DivisionCase& c) {
    return out << c.u << " / " << c.v << " -> " << c.quotient << " rest " << c.remainder;
}

const DivisionCase kDivisions[] = {
    {"100", "7", "14", "2"},
    {"1005", "5", "201", "0"},
    {"2002", "2", "1001", "0"},
    {"10010", "5", "2002", "0"},
    {"100100", "5", "20020", "0"},
    {"1000000", "1000", "1000", "0"},
    {"123456789", "12345", "10000", "6789"},
    {"7", "7", "1", "0"},
    {"8", "3", "2", "2"},
    {"1" + Repeated('0', 99), "1", "1" + Repeated('0', 99), "0"},
    {Repeated('9', 100), "9", Repeated('1', 100), "0"},
    {Repeated('9', 100), "1" + Repeated('0', 99), "9", Repeated('9', 99)},
    {Repeated('9', 100), Repeated('9', 100), "1", "0"},
    {Repeated('9', 100), Repeated('3', 50), "3" + Repeated('0', 49) + "3", "0"},
};

class Division : public testing::TestWithParam<DivisionCase> {};

TEST_P(Division, NormalisedQuotientAndRemainder) {
    const DivisionCase& c = GetParam();
    const BigInt u = FromShown(c.u);
    const BigInt v = FromShown(c.v);
    const std::string output = CapturedOutput([&] {
        const BigInt quotient = u.Div(v);
        const BigInt remainder = u.Mod(v);
        EXPECT_EQ(Shown(quotient), c.quotient);
        EXPECT_EQ(Shown(remainder), c.remainder);
        EXPECT_EQ(BrokenInvariant(quotient), "");
        EXPECT_EQ(BrokenInvariant(remainder), "");
    });
    EXPECT_EQ(output, "") << "only the refusals write a line";
    EXPECT_EQ(Shown(u), c.u);
    EXPECT_EQ(Shown(v), c.v);
}

INSTANTIATE_TEST_SUITE_P(Cases, Division, testing::ValuesIn(kDivisions), JoinedBy{"by"});

TEST(Division, OneObjectOnBothSides) {
    const BigInt u(("4" + Repeated('7', 99)).c_str());
    EXPECT_EQ(Shown(u.Div(u)), "1");
    EXPECT_EQ(Shown(u.Mod(u)), "0");
}

struct RefusalCase {
    std::string u;
    std::string v;
    std::string line;
};

// Div and Mod refuse with one line and give zero of length 1, not u.
TEST(Division, RefusalsWriteOneLineAndGiveZero) {
    const std::string tooLarge = "Fehler, Divident zu gro\xDF\n";
    const std::string byZero = "Fehler: Division durch Null\n";
    const RefusalCase cases[] = {
        {"6", "7", tooLarge},
        {"0", "5", tooLarge},
        {"12", "123", tooLarge},
        {"5", "00", tooLarge},  // the length-first test comes before the zero test
        {"5", "0", byZero},
        {"5", "", byZero},
        {"123", "000", byZero},
        {"0", "0", byZero},
        {"", "", byZero},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.u + " / " + c.v);
        const BigInt u = FromShown(c.u);
        const BigInt v = FromShown(c.v);
        std::string quotient;
        std::string remainder;
        EXPECT_EQ(CapturedOutput([&] { quotient = Shown(u.Div(v)); }), c.line);
        EXPECT_EQ(CapturedOutput([&] { remainder = Shown(u.Mod(v)); }), c.line);
        EXPECT_EQ(quotient, "0");
        EXPECT_EQ(remainder, "0");
    }
}

TEST(Division, TheMessageEndsInTheSingleByteSharpS) {
    const BigInt u("1");
    const BigInt v("2");
    const std::string output = CapturedOutput([&] { u.Div(v); });
    ASSERT_EQ(output.size(), 25U);
    EXPECT_EQ(static_cast<unsigned char>(output[23]), 0xDFU);
}

// Leading zero positions make the length-first comparisons choose other
// multiples; such divisions must still end at once and give the quotient of
// the values.
TEST(Division, OperandsWithLeadingZeroPositionsEndQuickly) {
    const DivisionCase cases[] = {
        {"007", "5", "1", "2"},
        {"0100", "07", "14", "2"},
        {"000", "5", "0", "0"},
        {Repeated('9', 100), Repeated('0', 98) + "1", Repeated('9', 100), "0"},
        {Repeated('9', 100), Repeated('0', 97) + "3", Repeated('3', 100), "0"},
        {Repeated('0', 50) + Repeated('8', 50), Repeated('0', 60) + "4", Repeated('2', 50), "0"},
    };
    for (const DivisionCase& c : cases) {
        SCOPED_TRACE(c.u + " / " + c.v);
        const BigInt u = FromShown(c.u);
        const BigInt v = FromShown(c.v);
        const BigInt quotient = u.Div(v);
        const BigInt remainder = u.Mod(v);
        EXPECT_EQ(Shown(quotient), c.quotient);
        EXPECT_EQ(Shown(remainder), c.remainder);
    }
}

}  // namespace
