// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// Differential fuzz target for BigInt: each input is a short program over four
// registers (its encoding is described in Decoder.h), run and checked step by
// step by Program against the model of each operation (Operations.cpp).
//
// Set BIGINT_FUZZ_TRACE=1 to have every step written to standard error.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Decoder.h"
#include "OutputCapture.h"
#include "Program.h"

namespace {

bool tracing = false;

// The last input's hash and size. libFuzzer runs an input a second time at
// once when it allocated more than it freed (its leak check), which happens
// now and then through allocations of libFuzzer's own; the trace shows each
// step once, so that repeat is not traced.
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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* trace = std::getenv("BIGINT_FUZZ_TRACE");
    tracing = trace != nullptr && trace[0] != '\0' && trace[0] != '0';
    // Built before the first input, so that libFuzzer's leak check does not
    // take the table for a leak of that input.
    fuzz::Table();
    return 0;
}

// The capture lives for exactly one input: what it allocates is freed before
// the input ends, so libFuzzer's leak check never takes an input for a leak
// and runs it again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    testsupport::OutputCapture output;
    const bool traced = tracing && !RepeatsLastInput(data, size);
    fuzz::Program(data, size, output, traced).Run();
    return 0;
}
