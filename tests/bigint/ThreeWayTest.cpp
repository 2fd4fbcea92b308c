// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// Compiled as C++20 against the library as this build compiles it (C++17 in
// the default preset): <=> comes inline from the header and orders by value,
// with BigInts and with built-in integers.
#include <gtest/gtest.h>

#include <compare>
#include <type_traits>

#include <bigint/BigInt.h>
#include "Cases.h"

using namespace testsupport;

namespace {

static_assert(std::is_same_v<decltype(BigInt("1") <=> BigInt("2")), std::strong_ordering>);
static_assert(std::is_same_v<decltype(BigInt("1") <=> 2), std::strong_ordering>);
static_assert(std::is_same_v<decltype(2U <=> BigInt("1")), std::strong_ordering>);
static_assert(std::three_way_comparable<BigInt, std::strong_ordering>);
static_assert(std::totally_ordered<BigInt>);
// A text stays refused, also where C++20 would rewrite a comparison.
static_assert(!std::equality_comparable_with<BigInt, const char*>);
static_assert(!std::three_way_comparable_with<BigInt, const char*>);

TEST(ThreeWay, OrdersByValue) {
    EXPECT_EQ(BigInt("007") <=> BigInt("7"), std::strong_ordering::equal);
    EXPECT_EQ(BigInt("007") <=> BigInt("10"), std::strong_ordering::less);
    EXPECT_EQ(BigInt("12") <=> BigInt("007"), std::strong_ordering::greater);
    EXPECT_EQ(FromShown("") <=> BigInt("00"), std::strong_ordering::equal);
    BigInt stray("5");
    SetStrayDigits(stray, 9);
    EXPECT_EQ(stray <=> BigInt("5"), std::strong_ordering::equal);
}

TEST(ThreeWay, WithBuiltInIntegersOnEitherSide) {
    EXPECT_EQ(BigInt("007") <=> 7, std::strong_ordering::equal);
    EXPECT_EQ(7 <=> BigInt("8"), std::strong_ordering::less);
    EXPECT_EQ(FromShown("") <=> -1, std::strong_ordering::greater);
    EXPECT_EQ(-1LL <=> FromShown(""), std::strong_ordering::less);
    EXPECT_EQ(BigInt("18446744073709551616") <=> 18446744073709551615ULL, std::strong_ordering::greater);
}

}  // namespace
