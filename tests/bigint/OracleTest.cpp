// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// Random normalised operands of every length against GMP as the reference.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include <bigint/BigInt.h>
#include "Cases.h"

using namespace testsupport;

namespace {

const mpz_class kModulus = [] {
    mpz_class m;
    mpz_ui_pow_ui(m.get_mpz_t(), 10, BigInt::MaxDigits);
    return m;
}();

// Normalised digit strings of a given length whose digits come in runs of
// nines, zeros or random digits, where carries and borrows go wrong.
class Operands {
public:
    explicit Operands(uint64_t seed) : random_(seed) {}

    std::string OfLength(int length) {
        std::string text;
        while (static_cast<int>(text.size()) < length) {
            const int run = Uniform(1, 30);
            const int kind = Uniform(0, 2);
            for (int i = 0; i < run && static_cast<int>(text.size()) < length; ++i) {
                text += kind == 0 ? '9' : kind == 1 ? '0' : static_cast<char>('0' + Uniform(0, 9));
            }
        }
        if (text[0] == '0') {
            text[0] = length == 1 ? '0' : static_cast<char>('0' + Uniform(1, 9));
        }
        return text;
    }

    std::string Any() { return OfLength(Uniform(1, BigInt::MaxDigits)); }

    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    std::mt19937_64 random_;
};

void ExpectNormalised(const BigInt& b) {
    EXPECT_GE(b.length, 1);
    EXPECT_TRUE(b.length == 1 || b.digits[b.length - 1] != 0) << Shown(b);
    EXPECT_EQ(BrokenInvariant(b), "");
}

class Oracle : public testing::Test {
protected:
    Operands operands{20261216};
};

TEST_F(Oracle, SumsAndProductsModuloTheCapacity) {
    for (int lu = 1; lu <= BigInt::MaxDigits; ++lu) {
        for (int round = 0; round < 8; ++round) {
            const std::string us = operands.OfLength(lu);
            const std::string vs = operands.Any();
            SCOPED_TRACE(testing::Message() << us << " , " << vs);
            BigInt u(us.c_str());
            BigInt v(vs.c_str());
            const mpz_class a(us, 10);
            const mpz_class b(vs, 10);

            const BigInt sum = u.Add(v);
            EXPECT_EQ(ValueOf(sum), mpz_class((a + b) % kModulus));
            if (a + b < kModulus) {
                EXPECT_EQ(Shown(sum), mpz_class(a + b).get_str());
            } else {
                EXPECT_EQ(sum.length, BigInt::MaxDigits);
            }

            const BigInt product = u.Times(v);
            EXPECT_EQ(ValueOf(product), mpz_class((a * b) % kModulus));
            if (lu + v.length <= BigInt::MaxDigits && a != 0 && b != 0) {
                EXPECT_EQ(Shown(product), mpz_class(a * b).get_str());
            }
        }
    }
}

TEST_F(Oracle, DifferencesAndComparisons) {
    for (int lu = 1; lu <= BigInt::MaxDigits; ++lu) {
        for (int round = 0; round < 8; ++round) {
            // Every other round compares values of equal length.
            const std::string us = operands.OfLength(lu);
            const std::string vs = round % 2 == 0 ? operands.OfLength(lu) : operands.Any();
            SCOPED_TRACE(testing::Message() << us << " , " << vs);
            const BigInt u(us.c_str());
            const BigInt v(vs.c_str());
            const mpz_class a(us, 10);
            const mpz_class b(vs, 10);

            EXPECT_EQ(u.IsLess(v), a < b);
            EXPECT_EQ(u.IsEqual(v), a == b);
            EXPECT_EQ(u.IsLessEqual(v), a <= b);

            BigInt difference("0");
            const std::string output = CapturedOutput([&] { difference = u.Sub(v); });
            ExpectNormalised(difference);
            mpz_class lengthModulus;
            mpz_ui_pow_ui(lengthModulus.get_mpz_t(), 10, static_cast<unsigned long>(lu));
            const mpz_class expected = ((a - b) % lengthModulus + lengthModulus) % lengthModulus;
            EXPECT_EQ(ValueOf(difference), expected);
            EXPECT_EQ(output.empty(), a >= b);
        }
    }
}

TEST_F(Oracle, QuotientTimesDivisorPlusRemainderIsTheDividend) {
    for (int lu = 1; lu <= BigInt::MaxDigits; ++lu) {
        for (int round = 0; round < 6; ++round) {
            const std::string us = operands.OfLength(lu);
            std::string vs = operands.OfLength(operands.Uniform(1, lu));
            if (vs == "0") {
                vs = "7";
            }
            const mpz_class a(us, 10);
            const mpz_class b(vs, 10);
            if (a < b) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << us << " / " << vs);
            const BigInt u(us.c_str());
            const BigInt v(vs.c_str());
            const BigInt q = u.Div(v);
            const BigInt r = u.Mod(v);
            ExpectNormalised(q);
            ExpectNormalised(r);
            EXPECT_EQ(ValueOf(q) * b + ValueOf(r), a);
            EXPECT_LT(ValueOf(r), b);
        }
    }
}

TEST_F(Oracle, HalfIncrementAndRootBounds) {
    for (int lu = 1; lu <= BigInt::MaxDigits; ++lu) {
        for (int round = 0; round < 2; ++round) {
            const std::string us = operands.OfLength(lu);
            SCOPED_TRACE(us);
            const BigInt u(us.c_str());
            const mpz_class a(us, 10);

            EXPECT_EQ(ValueOf(u.Half()), mpz_class(a / 2));

            BigInt next(u);
            next.Increment();
            EXPECT_EQ(ValueOf(next), mpz_class((a + 1) % kModulus));

            const BigInt root = u.Sqrt();
            const mpz_class r = ValueOf(root);
            EXPECT_GE(r * r, a);
            if (a > 0) {
                ExpectNormalised(root);
                EXPECT_LT(mpz_class((r - 1) * (r - 1)), a);
            }
        }
    }
}

}  // namespace
