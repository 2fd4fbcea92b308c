// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// What floating point gives for the two polynomials of the demonstrations,
// beside the exact values from BigInt: one Markdown table, each polynomial
// evaluated as it reads (powers as repeated multiplication from the left) and
// in a Horner form, in float, double, long double and, where the compiler
// offers it, __float128 (printed through long double). Built with
// -ffp-contract=off, so that no fused multiply-add changes a figure.
#include <cmath>
#include <cstdio>
#include <string>

#include <bigint/BigInt.h>

namespace {

#if defined(__SIZEOF_FLOAT128__)
__extension__ typedef __float128 Quad;
constexpr bool kHaveQuad = true;
#else
typedef long double Quad;
constexpr bool kHaveQuad = false;
#endif

// Each form of a polynomial is a type whose Eval<T>() evaluates it in T.

// 9x^4 - y^4 + 2y^2 at x = 10864, y = 18817, exactly 1.
struct QuarticAsRead {
    template <typename T>
    static T Eval() {
        const T x = 10864;
        const T y = 18817;
        return T(9) * x * x * x * x - y * y * y * y + T(2) * y * y;
    }
};

struct QuarticHorner {
    template <typename T>
    static T Eval() {
        const T x = 10864;
        const T y = 18817;
        return T(9) * x * x * x * x + (T(2) - y * y) * y * y;
    }
};

// 83521y^8 + 578x^2y^4 - 2x^4 + 2x^6 - x^8 at x = 9478657, y = 2298912,
// exactly -179689877047297.
struct OcticAsRead {
    template <typename T>
    static T Eval() {
        const T x = 9478657;
        const T y = 2298912;
        return T(83521) * y * y * y * y * y * y * y * y + T(578) * x * x * y * y * y * y - T(2) * x * x * x * x +
               T(2) * x * x * x * x * x * x - x * x * x * x * x * x * x * x;
    }
};

// In powers of u = x^2: (((-u + 2)u - 2)u + 578y^4)u + 83521y^8.
struct OcticHorner {
    template <typename T>
    static T Eval() {
        const T x = 9478657;
        const T y = 2298912;
        const T u = x * x;
        return (((-u + T(2)) * u - T(2)) * u + T(578) * y * y * y * y) * u + T(83521) * y * y * y * y * y * y * y * y;
    }
};

// A floating-point result as a table cell: its value, or in words what it
// became instead of a number.
std::string Cell(long double value) {
    if (std::isnan(value)) {
        return "not a number";
    }
    if (std::isinf(value)) {
        return value > 0 ? "overflow (+inf)" : "overflow (-inf)";
    }
    char text[64];
    std::snprintf(text, sizeof(text), "%.6Lg", value);
    return text;
}

std::string Digits(const BigInt& value) {
    std::string text;
    for (int32_t p = value.length - 1; p >= 0; --p) {
        text += static_cast<char>('0' + value.digits[p]);
    }
    return text;
}

// plus - minus for two sums of terms, with its sign.
std::string Signed(const BigInt& plus, const BigInt& minus) {
    return minus.IsLess(plus) ? Digits(plus.Sub(minus)) : "-" + Digits(minus.Sub(plus));
}

std::string ExactQuartic() {
    const BigInt x("10864");
    const BigInt y("18817");
    BigInt plus = BigInt("9").Times(x).Times(x).Times(x).Times(x);
    BigInt zweiY2 = BigInt("2").Times(y).Times(y);
    return Signed(plus.Add(zweiY2), y.Times(y).Times(y).Times(y));
}

std::string ExactOctic() {
    const BigInt x("9478657");
    const BigInt y("2298912");
    BigInt a = BigInt("83521").Times(y).Times(y).Times(y).Times(y).Times(y).Times(y).Times(y).Times(y);
    BigInt b = BigInt("578").Times(x).Times(x).Times(y).Times(y).Times(y).Times(y);
    BigInt c = BigInt("2").Times(x).Times(x).Times(x).Times(x).Times(x).Times(x);
    BigInt d = BigInt("2").Times(x).Times(x).Times(x).Times(x);
    BigInt e = x.Times(x).Times(x).Times(x).Times(x).Times(x).Times(x).Times(x);
    BigInt ab = a.Add(b);
    return Signed(ab.Add(c), d.Add(e));
}

// One row: the form in every floating-point type, then the exact value.
template <typename Form>
void PrintRow(const char* polynomial, const char* form, const std::string& exact) {
    std::printf("| %s | %s | %s | %s | %s |",
                polynomial,
                form,
                Cell(Form::template Eval<float>()).c_str(),
                Cell(Form::template Eval<double>()).c_str(),
                Cell(Form::template Eval<long double>()).c_str());
    if (kHaveQuad) {
        std::printf(" %s |", Cell(static_cast<long double>(Form::template Eval<Quad>())).c_str());
    }
    std::printf(" %s |\n", exact.c_str());
}

}  // namespace

int main() {
    std::printf("| polynomial | form | float | double | long double |%s exact (BigInt) |\n",
                kHaveQuad ? " __float128 |" : "");
    std::printf("|---|---|---:|---:|---:|%s---:|\n", kHaveQuad ? "---:|" : "");
    const char* quartic = "9x^4 - y^4 + 2y^2";
    const std::string exactQuartic = ExactQuartic();
    PrintRow<QuarticAsRead>(quartic, "as it reads", exactQuartic);
    PrintRow<QuarticHorner>(quartic, "Horner in y^2", exactQuartic);
    const char* octic = "83521y^8 + 578x^2y^4 - 2x^4 + 2x^6 - x^8";
    const std::string exactOctic = ExactOctic();
    PrintRow<OcticAsRead>(octic, "as it reads", exactOctic);
    PrintRow<OcticHorner>(octic, "Horner in x^2", exactOctic);
    return 0;
}
