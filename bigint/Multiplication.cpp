// Products by the school method: one partial product per digit of the right
// operand, shifted into place and added to a running sum.
#include <cstdio>

#include "BigInt.h"

void BigInt::Mult(int32_t d) {
    if (d < 0 || d > 9) {
        std::puts("Fehler: negative Zahl in Modul Mult");
        return;
    }
    if (d == 1) {
        return;
    }
    int32_t carry = 0;
    for (int32_t i = 0; i < length; ++i) {
        const int32_t t = digits[i] * d + carry;
        carry = t / 10;
        digits[i] = t - 10 * carry;
    }
    // A carry out of the top position has nowhere to go and is dropped.
    if (carry > 0 && length < MaxDigits) {
        digits[length] = carry;
        ++length;
    }
}

BigInt BigInt::Times(const BigInt& other) const {
    BigInt summe("0");
    for (int32_t i = 0; i < other.length; ++i) {
        BigInt s(*this);
        s.Mult(other.digits[i]);
        for (int32_t shift = 0; shift < i; ++shift) {
            s.ShiftLeft();
        }
        summe = summe.Add(s);
    }
    return summe;
}
