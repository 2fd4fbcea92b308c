// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>

#include <bigint/BigInt.h>
#include "Cases.h"

using namespace testsupport;

namespace {

using UnaryCase = std::pair<std::string, std::string>;  // operand, result as stored

TEST(Half, HalvesRoundingDownFromTheSignificantDigits) {
    const UnaryCase cases[] = {
        {"0", ""},  // a half of zero has length 0
        {"1", ""},
        {"2", "1"},
        {"3", "1"},
        {"10", "5"},
        {"19", "9"},
        {"100", "50"},
        {"1001", "500"},
        {"007", "3"},
        {"", ""},
        {Repeated('9', 100), "4" + Repeated('9', 99)},
    };
    for (const auto& [operand, half] : cases) {
        const BigInt u = FromShown(operand);
        EXPECT_EQ(Shown(u.Half()), half) << '"' << operand << '"';
        EXPECT_EQ(BrokenInvariant(u.Half()), "");
        EXPECT_EQ(Shown(u), operand);
    }
}

TEST(Half, HalfOfOneIsBelowZeroOfLengthOne) {
    const BigInt half = BigInt("1").Half();
    const BigInt zero("0");
    EXPECT_FALSE(half.IsEqual(zero));
    EXPECT_TRUE(half.IsLess(zero));
}

const UnaryCase kRoots[] = {
    {"0", ""},
    {"1", "1"},
    {"2", "2"},
    {"3", "2"},
    {"4", "2"},
    {"5", "3"},
    {"8", "3"},
    {"9", "3"},
    {"10", "4"},
    {"15", "4"},
    {"16", "4"},
    {"17", "5"},
    {"99", "10"},
    {"100", "10"},
    {"101", "11"},
    {"144", "12"},
    {"145", "13"},
    {"12345", "112"},
    {"999999", "1000"},
    {"1000000", "1000"},
    {Repeated('9', 50), "1" + Repeated('0', 25)},
    {"1" + Repeated('0', 49), "3162277660168379331998894"},
    // Leading zero positions run the same steps under length-first comparison.
    {"09", "4"},
    {"0004", "0004"},
    // Above 50 positions the upper bound starts at 10^ceil(length / 2).
    {"1" + Repeated('0', 60) + "7", "3162277660168379331998893544433"},
    {"1" + Repeated('0', 99), "31622776601683793319988935444327185337195551393253"},
    {Repeated('9', 100), "1" + Repeated('0', 50)},
    {"1" + Repeated('0', 97) + "1", "1" + Repeated('0', 48) + "1"},
};

class Root : public testing::TestWithParam<UnaryCase> {};

TEST_P(Root, IsTheSmallestValueWhoseSquareIsNotLess) {
    const std::string& operand = GetParam().first;
    const std::string& root = GetParam().second;
    const BigInt u = FromShown(operand);
    const std::string output = CapturedOutput([&] {
        const BigInt r = u.Sqrt();
        EXPECT_EQ(Shown(r), root);
        EXPECT_EQ(BrokenInvariant(r), "");
    });
    EXPECT_EQ(output, "");
    EXPECT_EQ(Shown(u), operand);
}

INSTANTIATE_TEST_SUITE_P(Cases, Root, testing::ValuesIn(kRoots), [](const testing::TestParamInfo<UnaryCase>& info) {
    return NamePart(info.param.first);
});

}  // namespace
