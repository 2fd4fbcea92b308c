#include <gtest/gtest.h>

#include "BigInt.h"

TEST(Storage, TextGivesDigitsLeastSignificantFirst) {
    const BigInt x("10864");
    EXPECT_EQ(x.length, 5);
    EXPECT_EQ(x.digits[0], 4);
    EXPECT_EQ(x.digits[4], 1);
}
