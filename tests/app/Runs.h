// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// The runs most tests make of a started program, as assertions that say what
// went wrong in the runner when they fail.

#include <gtest/gtest.h>

#include <string_view>

#include "Program.h"

// Waits until the program has ended, without sending it anything.
inline ::testing::AssertionResult RanToEnd(Program& program) {
    if (!program.Started() || !program.Finish()) {
        return ::testing::AssertionFailure() << program.Problem() << "\nstdout so far:\n"
                                             << program.Out() << "\nstderr so far:\n"
                                             << program.Err();
    }
    return ::testing::AssertionSuccess();
}

// Sends all of `input`, closes the input, and waits until the program has ended.
inline ::testing::AssertionResult RanToEnd(Program& program, std::string_view input) {
    if (program.Started() && !program.Send(input)) {
        return ::testing::AssertionFailure() << program.Problem();
    }
    program.CloseInput();
    return RanToEnd(program);
}
