// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// Runs one operation and checks it the same way, whatever its operation: the
// decoder's fields are written into the registers, every register is
// snapshotted, the case runs, and then
//   - each register the model names must hold the stored form it gives, over
//     all 100 positions;
//   - every other register must keep every field of its snapshot;
//   - the answer and the bytes written to standard output must be the
//     model's;
//   - every register keeps 0 <= length <= 100 and a digit 0..9 in every
//     position, and 0 above its length unless the model (or, for a register
//     left alone, the snapshot) holds digits there.
// A mismatch is reported on standard error with the operation and every
// register before, after and as the model has it, and ends in abort().

#include "Operations.h"

namespace fuzz {

// Runs and checks the decoded operation (Decoder.h). With `tracing`, the
// operation and its operands go to standard error first.
void Run(const Instruction& in, bool tracing);

// Whether the environment asks for the trace: BIGINT_FUZZ_TRACE set, and
// neither empty nor 0.
bool TracingAsked();

}  // namespace fuzz
