// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include "Budget.h"

#include "Model.h"

namespace fuzz {

namespace {

constexpr int32_t kMicroseconds = 3000;
constexpr uint32_t kOverrunEvery = 8;

}  // namespace

uint32_t Fnv1a(const uint8_t* data, size_t size) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < size; ++i) {
        h = (h ^ data[i]) * 16777619u;
    }
    return h;
}

// Times makes one partial product per position of b, each added over about
// a's length; Div and Mod make one pass per quotient digit, each over the
// dividend; a root takes about 3.3 passes per position, each a square. The
// other operations cost next to nothing and are not counted.
int32_t CostOf(Op op, const BigInt& a, const BigInt& b) {
    switch (op) {
        case kTimes: return 1 + a.length * b.length / 8;
        case kDiv:
        case kMod: {
            const int32_t quotientDigits = model::SignificantDigits(a) - model::SignificantDigits(b) + 1;
            return quotientDigits > 0 ? 1 + quotientDigits * a.length / 5 : 1;
        }
        case kSqrt: return 1 + a.length * a.length * a.length / 6;
        default: return 0;
    }
}

Budget::Budget(const uint8_t* data, size_t size)
    : left_(kMicroseconds), mayOverrun_(Fnv1a(data, size) % kOverrunEvery == 0) {}

bool Budget::Afford(int32_t cost) {
    if (cost <= left_) {
        left_ -= cost;
        return true;
    }
    if (mayOverrun_) {
        mayOverrun_ = false;
        left_ = 0;
        return true;
    }
    return false;
}

}  // namespace fuzz
