// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <bigint/BigInt.h>
#include "Cases.h"

using namespace testsupport;

namespace {

struct TextCase {
    std::string text;
    std::string shown;  // the stored form from the top; its size is the length
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) { return out << '"' << c.text << "\" -> " << c.shown; }

const TextCase kTextCases[] = {
    {"10864", "10864"},
    {"", "0"},
    {"0", "0"},
    {"007", "007"},
    {"-5", "05"},
    {"1a2", "102"},
    {"12 ", "120"},
    {std::string("\xE9") + "3", "03"},  // a byte above 127 is no digit either
    {Repeated('9', 100), Repeated('9', 100)},
    // Only the rightmost 100 characters of a longer text count.
    {"7" + Repeated('0', 99) + "5", Repeated('0', 99) + "5"},
    {Repeated('4', 50) + "x" + Repeated('3', 99), "0" + Repeated('3', 99)},
    {Repeated('8', 1000) + "12", Repeated('8', 98) + "12"},
};

class TextConstruction : public testing::TestWithParam<TextCase> {};

TEST_P(TextConstruction, OnePositionPerCharacter) {
    const BigInt value(GetParam().text.c_str());
    EXPECT_EQ(Shown(value), GetParam().shown);
    EXPECT_EQ(value.length, static_cast<int32_t>(GetParam().shown.size()));
    EXPECT_EQ(BrokenInvariant(value), "");
}

TEST_P(TextConstruction, SetTextReplacesTheWholeValue) {
    BigInt value(Repeated('9', 100).c_str());
    value.SetText(GetParam().text.c_str());
    EXPECT_EQ(Shown(value), GetParam().shown);
    EXPECT_EQ(BrokenInvariant(value), "");
}

INSTANTIATE_TEST_SUITE_P(Texts,
                         TextConstruction,
                         testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) { return NamePart(info.param.text); });

TEST(Copy, ConstructorCopiesOnlyTheUsedPositions) {
    BigInt source("123");
    source.digits[50] = 7;  // stray digit above the length
    const BigInt copy(source);
    EXPECT_EQ(Shown(copy), "123");
    EXPECT_EQ(copy.digits[50], 0);
}

TEST(Copy, AssignmentCopiesAllPositions) {
    BigInt source("123");
    source.digits[50] = 7;
    BigInt target(Repeated('9', 80).c_str());
    target = source;
    EXPECT_EQ(Shown(target), "123");
    EXPECT_EQ(target.digits[50], 7);
    EXPECT_EQ(target.digits[79], 0);
}

TEST(Copy, SelfAssignmentKeepsTheValue) {
    BigInt value("4711");
    BigInt& same = value;
    value = same;
    EXPECT_EQ(Shown(value), "4711");
}

struct ClearCase {
    int32_t end;
    int32_t firstKept;  // the first stray position ClearAbove must leave alone
};

TEST(ClearAbove, ClearsFromTheLengthUpToTheEndAndKeepsTheLength) {
    const ClearCase cases[] = {{1, 2}, {2, 2}, {4, 4}, {100, 100}, {150, 100}};
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.end);
        BigInt value("12");
        for (int32_t p = 2; p < BigInt::MaxDigits; ++p) {
            value.digits[p] = 9;
        }
        value.ClearAbove(c.end);
        EXPECT_EQ(value.length, 2);
        EXPECT_EQ(Shown(value), "12");
        for (int32_t p = 2; p < BigInt::MaxDigits; ++p) {
            EXPECT_EQ(value.digits[p], p < c.firstKept ? 0 : 9) << "position " << p;
        }
    }
}

TEST(SignificantDigits, CountsUpToTheHighestNonZeroDigit) {
    const std::pair<std::string, int32_t> cases[] = {
        {"10864", 5},
        {"007", 1},
        {"0", 0},
        {"000", 0},
        {"", 0},
        {"5", 1},
        {"1" + Repeated('0', 99), 100},
    };
    for (const auto& [shown, expected] : cases) {
        const BigInt value = FromShown(shown);
        EXPECT_EQ(value.SignificantDigits(), expected) << '"' << shown << '"';
        EXPECT_EQ(Shown(value), shown) << "the value must not change";
    }
}

TEST(IsZero, AnswersFromTheStoredForm) {
    const std::pair<std::string, bool> cases[] = {
        {"0", true},
        {"", true},
        {"00", false},
        {"5", false},
        {"007", false},
        {"10", false},
    };
    for (const auto& [shown, expected] : cases) {
        EXPECT_EQ(FromShown(shown).IsZero(), expected) << '"' << shown << '"';
    }
}

TEST(ShiftLeft, MultipliesByTenWithoutNormalising) {
    const std::pair<std::string, std::string> cases[] = {
        {"0", "00"},
        {"", "0"},
        {"120", "1200"},
        {"007", "0070"},
        {Repeated('9', 99), Repeated('9', 99) + "0"},
        // At the capacity the top digit falls off.
        {"1" + Repeated('2', 99), Repeated('2', 99) + "0"},
    };
    for (const auto& [before, after] : cases) {
        BigInt value = FromShown(before);
        value.ShiftLeft();
        EXPECT_EQ(Shown(value), after) << '"' << before << '"';
        EXPECT_EQ(BrokenInvariant(value), "");
    }
}

TEST(ShiftLeft, ZeroOfLengthTwoIsNotZeroToIsZero) {
    BigInt value("0");
    value.ShiftLeft();
    EXPECT_FALSE(value.IsZero());
    EXPECT_EQ(value.SignificantDigits(), 0);
}

TEST(Print, WritesLabelColonBlankDigitsNewline) {
    const struct {
        std::string shown;
        const char* label;
        std::string line;
    } cases[] = {
        {"10864", "X: ", "X: : 10864\n"},
        {"0", "X: ", "X: : 0\n"},
        {"", "Errechnet: ", "Errechnet: : \n"},
        {"007", "A: ", "A: : 007\n"},
        {"5", "", ": 5\n"},
        {Repeated('9', 100), "B: ", "B: : " + Repeated('9', 100) + "\n"},
    };
    for (const auto& c : cases) {
        const BigInt value = FromShown(c.shown);
        EXPECT_EQ(CapturedOutput([&] { value.Print(c.label); }), c.line);
    }
}

TEST(Print, ValueFromEmptyTextPrintsZero) {
    const BigInt value("");
    EXPECT_EQ(CapturedOutput([&] { value.Print("X: "); }), "X: : 0\n");
}

}  // namespace
