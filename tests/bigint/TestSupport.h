#pragma once

#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "BigInt.h"

namespace testsupport {

// The used positions from the top, as Print shows them: the stored form,
// length included, in one readable string ("007" is 7 of length 3, "" length 0).
inline std::string Shown(const BigInt& value) {
    std::string text;
    for (int32_t p = value.length - 1; p >= 0; --p) {
        text += static_cast<char>('0' + value.digits[p]);
    }
    return text;
}

// True when every position from `length` up to the capacity holds 0.
inline bool CleanAboveLength(const BigInt& value) {
    for (int32_t p = value.length; p < BigInt::MaxDigits; ++p) {
        if (value.digits[p] != 0) {
            return false;
        }
    }
    return true;
}

// Runs `action` with standard output sent to a temporary file and returns
// every byte it wrote, whether through printf, puts or fwrite.
template <typename Action>
std::string CapturedOutput(Action action) {
    std::fflush(stdout);
    std::FILE* sink = std::tmpfile();
    const int saved = dup(fileno(stdout));
    dup2(fileno(sink), fileno(stdout));
    action();
    std::fflush(stdout);
    dup2(saved, fileno(stdout));
    close(saved);
    std::string bytes;
    std::rewind(sink);
    for (int c = std::fgetc(sink); c != EOF; c = std::fgetc(sink)) {
        bytes += static_cast<char>(c);
    }
    std::fclose(sink);
    return bytes;
}

// The value whose stored form reads `shown` from the top: leading zeros are
// kept, and the empty string stands for zero of length 0.
inline BigInt FromShown(const std::string& shown) {
    BigInt value(shown.c_str());
    if (shown.empty()) {
        value.length = 0;
    }
    return value;
}

// An operation on two stored forms ("" is zero of length 0) and its result.
struct BinaryCase {
    std::string u;
    std::string v;
    std::string result;
};

inline std::ostream& operator<<(std::ostream& out, const BinaryCase& c) {
    return out << '"' << c.u << "\", \"" << c.v << "\" -> " << c.result;
}

// Runs `operation(u, v)` on the case's operands and expects its result, zeros
// above the result's length, no output at all, and both operands as they were.
template <typename Operation>
void ExpectQuietResult(const BinaryCase& c, Operation operation) {
    BigInt u = FromShown(c.u);
    BigInt v = FromShown(c.v);
    const std::string output = CapturedOutput([&] {
        const BigInt result = operation(u, v);
        EXPECT_EQ(Shown(result), c.result);
        EXPECT_TRUE(CleanAboveLength(result));
    });
    EXPECT_EQ(output, "");
    EXPECT_EQ(Shown(u), c.u);
    EXPECT_EQ(Shown(v), c.v);
}

// `count` copies of `digit`, for values at the capacity.
inline std::string Repeated(char digit, int count) { return std::string(static_cast<size_t>(count), digit); }

}  // namespace testsupport
