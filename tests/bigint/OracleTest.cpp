// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// Random normalised operands of every length against GMP as the reference.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <system_error>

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

    // `digits`, a normalised digit string, in one of the stored forms that
    // the value surface reads alike: as it is, with leading zero positions,
    // with random digits above its length, or for zero, of length 0. In
    // place, since a copy would clear the digits above the length.
    void StoredForm(const std::string& digits, BigInt& value) {
        const int kind = Uniform(0, 3);
        std::string shown = digits;
        if (kind == 1 && shown.size() < BigInt::MaxDigits) {
            shown.insert(0, static_cast<size_t>(Uniform(1, BigInt::MaxDigits - static_cast<int>(shown.size()))), '0');
        } else if (kind == 3 && shown == "0") {
            shown.clear();
        }
        value = FromShown(shown);
        if (kind == 2) {
            for (int32_t p = value.length; p < BigInt::MaxDigits; ++p) {
                value.digits[p] = Uniform(0, 9);
            }
        }
    }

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

// The value surface's outcome as GMP states it: the value, or the exception.
std::string Expected(const mpz_class& value) {
    if (value < 0) {
        return kBelowZero;
    }
    return value < kModulus ? value.get_str() : kOverflow;
}

// Runs an operator and its checked_ form on random stored forms of `us` and
// `vs` and expects what GMP says; the operands stay as they were.
template <typename Op>
void ExpectAgainstGmp(Operands& operands, const std::string& us, const std::string& vs, const std::string& expected) {
    BigInt u("0");
    BigInt v("0");
    operands.StoredForm(us, u);
    operands.StoredForm(vs, v);
    SCOPED_TRACE(testing::Message() << Describe(u) << " , " << Describe(v));
    const Fields uBefore = FieldsOf(u);
    const Fields vBefore = FieldsOf(v);
    EXPECT_EQ(Outcome([&] { return Op::Apply(u, v); }), expected);
    BigInt r("4711");
    std::errc code{};
    EXPECT_EQ(CapturedOutput([&] { code = Op::Checked(u, v, r); }), "");
    EXPECT_EQ(code, CodeFor(expected));
    EXPECT_EQ(Shown(r), code == std::errc{} ? expected : "4711");
    EXPECT_EQ(FieldsOf(u), uBefore);
    EXPECT_EQ(FieldsOf(v), vBefore);
}

TEST_F(Oracle, ValueSumsDifferencesAndProductsExactOrRefused) {
    for (int lu = 1; lu <= BigInt::MaxDigits; ++lu) {
        for (int round = 0; round < 6; ++round) {
            // Every other round, a right operand whose product with the left
            // one is near the capacity, on either side of it.
            const std::string us = operands.OfLength(lu);
            const std::string vs =
                round % 2 == 0 ? operands.Any()
                               : operands.OfLength(std::max(1, BigInt::MaxDigits + operands.Uniform(0, 1) - lu));
            const mpz_class a(us, 10);
            const mpz_class b(vs, 10);
            ExpectAgainstGmp<Plus>(operands, us, vs, Expected(a + b));
            ExpectAgainstGmp<Minus>(operands, us, vs, Expected(a - b));
            ExpectAgainstGmp<Times>(operands, us, vs, Expected(a * b));
        }
    }
}

TEST_F(Oracle, ValueQuotientsAndRemaindersOrZeroDivisor) {
    for (int lu = 1; lu <= BigInt::MaxDigits; ++lu) {
        for (int round = 0; round < 3; ++round) {
            const std::string us = operands.OfLength(lu);
            // Divisors of any length up to the dividend's and one beyond it,
            // and now and then zero.
            const std::string vs =
                round == 2 && lu % 10 == 0 ? "0" : operands.OfLength(operands.Uniform(1, std::min(lu + 1, 100)));
            const mpz_class a(us, 10);
            const mpz_class b(vs, 10);
            ExpectAgainstGmp<Over>(operands, us, vs, b == 0 ? kZeroDivisor : mpz_class(a / b).get_str());
            ExpectAgainstGmp<Modulo>(operands, us, vs, b == 0 ? kZeroDivisor : mpz_class(a % b).get_str());
        }
    }
}

TEST_F(Oracle, ValueOrderRootAndText) {
    for (int lu = 1; lu <= BigInt::MaxDigits; ++lu) {
        for (int round = 0; round < 4; ++round) {
            const std::string us = operands.OfLength(lu);
            const std::string vs = round % 2 == 0 ? operands.OfLength(lu) : operands.Any();
            BigInt u("0");
            BigInt v("0");
            operands.StoredForm(us, u);
            operands.StoredForm(vs, v);
            SCOPED_TRACE(testing::Message() << Describe(u) << " , " << Describe(v));
            const mpz_class a(us, 10);
            const mpz_class b(vs, 10);
            const int order = cmp(a, b) < 0 ? -1 : cmp(a, b) > 0 ? 1 : 0;
            EXPECT_EQ(compare(u, v) < 0 ? -1 : compare(u, v) > 0 ? 1 : 0, order);
            EXPECT_EQ(u < v, order < 0);
            EXPECT_EQ(u == v, order == 0);
            // Another stored form of the same value: equal, with the same hash.
            const BigInt plain(us.c_str());
            EXPECT_TRUE(u == plain);
            EXPECT_EQ(std::hash<BigInt>{}(u), std::hash<BigInt>{}(plain));

            mpz_class root;
            mpz_sqrt(root.get_mpz_t(), a.get_mpz_t());
            EXPECT_EQ(Outcome([&] { return isqrt(u); }), root.get_str());

            char text[BigInt::MaxDigits];
            const std::to_chars_result written = to_chars(text, text + sizeof text, u);
            EXPECT_EQ(written.ec, std::errc{});
            EXPECT_EQ(std::string(text, written.ptr), a.get_str());

            // The digits behind leading zeros and before a character that
            // ends the run.
            const std::string line = std::string(static_cast<size_t>(operands.Uniform(0, 60)), '0') + us + "x";
            BigInt read("4711");
            const std::from_chars_result parsed = from_chars(line.data(), line.data() + line.size(), read);
            EXPECT_EQ(parsed.ec, std::errc{});
            EXPECT_EQ(parsed.ptr, line.data() + line.size() - 1);
            EXPECT_EQ(Shown(read), a.get_str());
        }
    }
}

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
