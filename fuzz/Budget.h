// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// Products, divisions and square roots of many positions cost far more than
// the rest, so each input gets a budget of work; a step that would run over it
// is skipped (its bytes are still read, so the decoding stays aligned).
//
// A root of more than about 26 positions costs more than the whole budget of
// 3 ms (about 20 ms at 50 positions and 60 ms at 100, under the sanitizers on
// an idle core). To keep those reachable, one input in eight, chosen by a hash
// of its bytes, may run one step over the budget, which then ends it. The hash
// changes with every mutation, so an input that holds a long root is slow only
// in about an eighth of its mutants.

#include <cstddef>
#include <cstdint>

#include <bigint/BigInt.h>
#include "Decoder.h"

namespace fuzz {

// Microseconds of work under the sanitizers, roughly, for `op` on the operands
// a and b (b unused by the operations of one operand).
int32_t CostOf(Op op, const BigInt& a, const BigInt& b);

// The FNV-1a hash of the input's bytes.
uint32_t Fnv1a(const uint8_t* data, size_t size);

class Budget {
public:
    Budget(const uint8_t* data, size_t size);

    // Charges `cost`; false when the step is to be skipped.
    bool Afford(int32_t cost);

private:
    int32_t left_;
    bool mayOverrun_;
};

}  // namespace fuzz
