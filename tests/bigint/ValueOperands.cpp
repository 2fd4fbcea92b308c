// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// Where the value surface takes a value, a BigInt or a built-in integer
// compiles and a text does not: the text constructor is implicit and would
// read "12a" as 120, so x == "007" and x + "12a" must be refused. So must
// bool and the character types, which are integers only to the language, and
// the forms that would make a BigInt from an integer without saying so. The
// normal build compiles this file as it stands, with the forms that must be
// accepted; the test `bigint.refuses.CASE.cxxSTANDARD` compiles it once more
// with -DREFUSE_CASE, as C++17 and as C++20, and expects the compiler to
// refuse the one line of that case with the diagnostic that names why
// (tests/bigint/CMakeLists.txt).
#include <cstddef>
#include <cstdint>
#include <system_error>

#include <bigint/BigInt.h>

// Every operator and checked_ form with BigInts and with built-in integers of
// several kinds on either side.
int32_t AcceptedOperands() {
    const int k = 3;
    const unsigned long long big = 18446744073709551615ULL;
    const short small = 2;
    BigInt x("5");
    BigInt f("1");
    f *= k;
    x += 5;
    x -= 1U;
    x *= small;
    x /= 2L;
    x %= big;
    const BigInt y = x + 1 - 1 * 2 / 1 % 7 + (7 - x) * (x / 3) + big % x;
    const bool answers = x == 0 || 0 == x || x != 5 || 5 < x || x <= y || x > 2 || 9 >= x || x == y || x < y;
    BigInt r("0");
    const std::errc code = checked_add(x, 1, r) == std::errc{} ? checked_mul(2, x, r) : checked_sub(x, y, r);
    const std::errc other = checked_div(x, 2U, r) == std::errc{} ? checked_mod(r, x, r) : checked_to_bigint(-1, r);
#if BIGINT_THREE_WAY_COMPARISON
    const bool ordered = (x <=> 1) > 0 && (1 <=> x) < 0 && (x <=> y) != 0;
#else
    const bool ordered = true;
#endif
    return (answers && ordered ? 1 : 0) + compare(x, y) + static_cast<int32_t>(code) + static_cast<int32_t>(other) +
           to_bigint(small).length;
}

#if defined(REFUSE_EQUAL_TEXT)
bool refused = BigInt("7") == "007";
#elif defined(REFUSE_TEXT_LESS)
bool refused = "007" < BigInt("7");
#elif defined(REFUSE_NOT_EQUAL_NULLPTR)
bool refused = BigInt("7") != nullptr;
#elif defined(REFUSE_LESS_EQUAL_TEXT)
bool refused = BigInt("7") <= "007";
#elif defined(REFUSE_TEXT_GREATER)
bool refused = "007" > BigInt("7");
#elif defined(REFUSE_GREATER_EQUAL_TEXT)
bool refused = BigInt("7") >= "007";
#elif defined(REFUSE_THREE_WAY_TEXT)
bool refused = (BigInt("7") <=> "007") == 0;
#elif defined(REFUSE_COMPARE_TEXT)
int refused = compare(BigInt("7"), "7");
#elif defined(REFUSE_PLUS_TEXT)
BigInt refused = BigInt("7") + "12a";
#elif defined(REFUSE_MINUS_TEXT)
BigInt refused = BigInt("7") - "12a";
#elif defined(REFUSE_TEXT_TIMES)
BigInt refused = "12a" * BigInt("7");
#elif defined(REFUSE_DIVIDE_CHAR_POINTER)
void Refused(BigInt& x, char* text) { x = x / text; }
#elif defined(REFUSE_MOD_TEXT)
BigInt refused = "12a" % BigInt("7");
#elif defined(REFUSE_PLUS_ASSIGN_TEXT)
void Refused(BigInt& x) { x += "5"; }
#elif defined(REFUSE_MINUS_ASSIGN_TEXT)
void Refused(BigInt& x) { x -= "5"; }
#elif defined(REFUSE_TIMES_ASSIGN_TEXT)
void Refused(BigInt& x) { x *= "5"; }
#elif defined(REFUSE_DIVIDE_ASSIGN_TEXT)
void Refused(BigInt& x) { x /= "5"; }
#elif defined(REFUSE_MOD_ASSIGN_TEXT)
void Refused(BigInt& x) { x %= "5"; }
#elif defined(REFUSE_CHECKED_ADD_TEXT)
void Refused(BigInt& x) { (void)checked_add(x, "5", x); }
#elif defined(REFUSE_CHECKED_SUB_TEXT)
void Refused(BigInt& x) { (void)checked_sub("5", x, x); }
#elif defined(REFUSE_CHECKED_MUL_TEXT)
void Refused(BigInt& x) { (void)checked_mul(x, "5", x); }
#elif defined(REFUSE_CHECKED_DIV_TEXT)
void Refused(BigInt& x) { (void)checked_div(x, "5", x); }
#elif defined(REFUSE_CHECKED_MOD_TEXT)
void Refused(BigInt& x) { (void)checked_mod("5", x, x); }
#elif defined(REFUSE_EQUAL_BOOL)
bool refused = BigInt("1") == true;
#elif defined(REFUSE_PLUS_CHAR)
BigInt refused = BigInt("1") + 'a';
#elif defined(REFUSE_TIMES_ASSIGN_SIGNED_CHAR)
void Refused(BigInt& x) { x *= static_cast<signed char>(2); }
#elif defined(REFUSE_LESS_UNSIGNED_CHAR)
bool refused = static_cast<unsigned char>(2) < BigInt("1");
#elif defined(REFUSE_MINUS_WCHAR)
BigInt refused = BigInt("9") - L'1';
#elif defined(REFUSE_MOD_CHAR16)
BigInt refused = BigInt("9") % u'1';
#elif defined(REFUSE_EQUAL_CHAR32)
bool refused = BigInt("9") == U'1';
#elif defined(REFUSE_EQUAL_CHAR8)
// char8_t exists from C++20 on; as C++17 u8'1' is a plain char.
bool refused = BigInt("9") == u8'1';
#elif defined(REFUSE_INIT_FIVE)
BigInt refused = 5;
#elif defined(REFUSE_ASSIGN_FIVE)
void Refused(BigInt& x) { x = 5; }
#elif defined(REFUSE_TO_BIGINT_BOOL)
BigInt refused = to_bigint(true);
#elif defined(REFUSE_TO_BIGINT_CHAR)
BigInt refused = to_bigint('7');
#endif
