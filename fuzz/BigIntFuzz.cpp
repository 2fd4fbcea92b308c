// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// Differential fuzz target for BigInt: each input is one operation (its
// encoding is described in Decoder.h) on operands written from its bytes,
// checked by Check.h against the model of its row (Operations.cpp), except
// where the bound below skips it.
//
// Set BIGINT_FUZZ_TRACE=1 to have every input's operation written to
// standard error.

#include <cstddef>
#include <cstdint>

#include "Check.h"
#include "Decoder.h"

namespace {

bool tracing = false;

// The last input's hash and size. libFuzzer runs an input a second time at
// once when it allocated more than it freed (its leak check), which happens
// now and then through allocations of libFuzzer's own; the trace shows each
// input once, so that repeat is not traced.
uint32_t lastHash = 0;
size_t lastSize = SIZE_MAX;

bool RepeatsLastInput(const uint8_t* data, size_t size) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 16777619u;
    }
    const bool repeat = hash == lastHash && size == lastSize;
    lastHash = hash;
    lastSize = size;
    return repeat;
}

// A row slow on long operands (Operation::slowAbove) runs such an operand
// only in one input in kSlowShare, those whose bytes add up to a multiple of
// it: almost any mutation moves the sum, so few mutants of a slow input are
// slow again. Every length stays reachable.
constexpr unsigned kSlowShare = 16;

bool Bounded(const fuzz::Instruction& in, const uint8_t* data, size_t size) {
    if (in.op->reads == 0 || in.start[static_cast<size_t>(in.a)].length <= in.op->slowAbove) {
        return false;
    }
    unsigned sum = 0;
    for (size_t i = 0; i < size; ++i) {
        sum += data[i];
    }
    return sum % kSlowShare != 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    tracing = fuzz::TracingAsked();
    // Built before the first input, so that libFuzzer's leak check does not
    // take the table for a leak of that input.
    fuzz::Table();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Instruction in = fuzz::Decode(data, size).in;
    if (!Bounded(in, data, size)) {
        fuzz::Run(in, tracing && !RepeatsLastInput(data, size));
    }
    return 0;
}
