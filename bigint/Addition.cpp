// Addition and subtraction by the school method, position 0 first.
#include <cstdio>

#include "BigInt.h"

BigInt BigInt::Add(BigInt& other) {
    BigInt ret("0");
    // The shorter operand must read as 0 above its length throughout the loop.
    int32_t n = 0;
    if (length < other.length) {
        ClearAbove(other.length);
        n = other.length;
    } else {
        other.ClearAbove(length);
        n = length;
    }
    ret.length = n;
    int32_t carry = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t sum = digits[i] + other.digits[i] + carry;
        carry = sum >= 10 ? 1 : 0;
        ret.digits[i] = sum - 10 * carry;
    }
    // A carry out of the top position has nowhere to go and is dropped.
    if (carry > 0 && n < MaxDigits) {
        ret.digits[n] = carry;
        ret.length = n + 1;
    }
    return ret;
}

BigInt BigInt::Sub(const BigInt& other) const {
    BigInt ret(*this);
    if (IsLess(other)) {
        std::puts("Fehler in der Subtraktion A-B");
        Print("A: ");
        other.Print("B: ");
    }
    // Only the left operand's positions take part; a final borrow is dropped,
    // which leaves (this - other) mod 10^length.
    int32_t borrow = 0;
    for (int32_t i = 0; i < length; ++i) {
        const int32_t subtrahend = other.digits[i] + borrow;
        borrow = digits[i] < subtrahend ? 1 : 0;
        ret.digits[i] = digits[i] + 10 * borrow - subtrahend;
    }
    // Trim leading zeros, never below one position.
    while (ret.length > 1 && ret.digits[ret.length - 1] == 0) {
        --ret.length;
    }
    return ret;
}
