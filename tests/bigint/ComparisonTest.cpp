// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <bigint/BigInt.h>
#include "Cases.h"

using namespace testsupport;

namespace {

struct OrderCase {
    std::string u;  // stored forms from the top; "" is zero of length 0
    std::string v;
    bool less;
    bool equal;
    bool lessEqual;
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c) {
    return out << '"' << c.u << "\" vs \"" << c.v << '"';
}

// Length decides before digits, so forms with leading zero positions order
// by their length, not by their value.
const OrderCase kOrderCases[] = {
    {"5", "7", true, false, true},
    {"7", "5", false, false, false},
    {"5", "5", false, true, true},
    {"99", "100", true, false, true},
    {"100", "99", false, false, false},
    {"123", "124", true, false, true},
    {"130", "124", false, false, false},
    {"05", "7", false, false, false},
    {"7", "05", true, false, true},
    {"05", "05", false, true, true},
    {"007", "12", false, false, false},
    {"12", "007", true, false, true},
    {"007", "7", false, false, false},
    {"007", "012", true, false, true},
    {"", "0", true, false, true},
    {"0", "", false, false, false},
    {"", "", false, true, true},
    {"0", "00", true, false, true},
    {"00", "9", false, false, false},
    {Repeated('9', 99) + "1", Repeated('9', 99) + "2", true, false, true},
    {Repeated('9', 99) + "2", Repeated('9', 99) + "1", false, false, false},
    {"1" + Repeated('0', 99), Repeated('9', 99), false, false, false},
};

class Order : public testing::TestWithParam<OrderCase> {};

TEST_P(Order, FollowsLengthThenDigits) {
    const OrderCase& c = GetParam();
    const BigInt left = FromShown(c.u);
    const BigInt right = FromShown(c.v);
    EXPECT_EQ(left.IsLess(right), c.less);
    EXPECT_EQ(left.IsEqual(right), c.equal);
    EXPECT_EQ(left.IsLessEqual(right), c.lessEqual);
    EXPECT_EQ(Shown(left), c.u);
    EXPECT_EQ(Shown(right), c.v);
}

INSTANTIATE_TEST_SUITE_P(Forms, Order, testing::ValuesIn(kOrderCases), JoinedBy{"vs"});

TEST(Order, EqualValuesAtEveryLength) {
    for (int n = 0; n <= BigInt::MaxDigits; ++n) {
        const std::string shown = n == 0 ? "" : "1" + Repeated('0', n - 1);
        const BigInt a = FromShown(shown);
        const BigInt b = FromShown(shown);
        EXPECT_FALSE(a.IsLess(b)) << n;
        EXPECT_TRUE(a.IsEqual(b)) << n;
        EXPECT_TRUE(a.IsLessEqual(b)) << n;
        EXPECT_TRUE(a.IsEqual(a)) << n;
    }
}

TEST(Order, DigitsAboveTheLengthTakeNoPart) {
    BigInt a("42");
    BigInt b("42");
    b.digits[70] = 3;
    EXPECT_TRUE(a.IsEqual(b));
    EXPECT_FALSE(a.IsLess(b));
    EXPECT_FALSE(b.IsLess(a));
}

}  // namespace
