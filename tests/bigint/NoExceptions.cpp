// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// A program built with -fno-exceptions that uses each kind of the value
// surface: the header holds no throw, so it compiles, and every operation
// works. With the argument "overflow" it computes 70!, which would throw: the
// library throws, nothing here can catch it, and std::terminate ends the
// program, as it ends one for the standard library's own failures there
// (NoExceptions.cmake). ValueOperands.cpp, compiled with -fno-exceptions too,
// instantiates every template of the header.
#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <system_error>

#include <bigint/BigInt.h>

int main(int argc, char** argv) {
    BigInt f("1");
    for (int k = 2; k <= 69; ++k) {
        f *= k;
    }
    if (argc > 1 && std::strcmp(argv[1], "overflow") == 0) {
        std::cout << "70! next" << std::endl;
        f *= 70;
        std::cout << "not reached" << std::endl;
        return 0;
    }
    char text[100];
    const std::to_chars_result written = to_chars(text, text + sizeof text, f);
    std::printf("69! has %d digits\n", static_cast<int>(written.ptr - text));
    std::fflush(stdout);

    const std::string line = "12a";
    BigInt v("0");
    const std::from_chars_result read = from_chars(line.data(), line.data() + line.size(), v);
    std::istringstream in(" 30");
    BigInt w("0");
    in >> w;
    const BigInt x = (v + w) * 2 - 4;
    BigInt r("0");
    const std::errc below = checked_sub(v, w, r);
    const std::errc zero = checked_div(v, 0, r);
    const std::errc beyond = checked_mul(f, 70, r);
    const std::errc made = checked_to_bigint(-1, r);
#if BIGINT_THREE_WAY_COMPARISON
    const bool eighty = (x <=> 80) == 0;
#else
    const bool eighty = compare(x, BigInt("80")) == 0;
#endif
    std::cout << to_string(x) << ' ' << x / 7 << ' ' << x % 7 << ' ' << isqrt(x) << ' ' << to_bigint(5U) << ' '
              << (read.ptr - line.data()) << ' ' << (x == 80) << (3 < x) << (compare(v, w) < 0) << eighty << ' '
              << (std::hash<BigInt>{}(BigInt("007")) == std::hash<BigInt>{}(BigInt("7"))) << ' '
              << (below == std::errc::result_out_of_range) << (zero == std::errc::argument_out_of_domain)
              << (beyond == std::errc::value_too_large) << (made == std::errc::result_out_of_range) << '\n';
    return 0;
}
