// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// The menu at a console: polydemo on a pseudo-terminal, answered as a person
// would, one key and Enter after the prompt has appeared.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ExpectedOutput.h"
#include "Program.h"

namespace {

using namespace std::chrono_literals;
using expected::OnTerminal;

TEST(MenuOnTerminal, PromptsBeforeWaitingRunsOneAndEndsOnNine) {
    Program program(Program::Connection::Terminal);
    ASSERT_TRUE(program.Started()) << program.Problem();

    // The prompt is on the screen while the program waits for the answer.
    std::string screen = OnTerminal(expected::Menu());
    ASSERT_TRUE(program.ReadAtLeast(screen.size())) << program.Problem() << "\nscreen:\n" << program.Out();
    EXPECT_TRUE(program.WaitsForInput(300ms)) << program.Out();
    ASSERT_EQ(program.Out(), screen);
    ASSERT_EQ(screen.substr(screen.size() - 9), "Eingabe: ");

    // Enter sends a carriage return; the terminal echoes the answer and ends
    // the prompt line, then the demonstration and the next menu follow.
    ASSERT_TRUE(program.Send("1\r")) << program.Problem();
    screen += "1\r\n" + OnTerminal(expected::Quartic() + expected::Menu());
    ASSERT_TRUE(program.ReadAtLeast(screen.size())) << program.Problem() << "\nscreen:\n" << program.Out();
    EXPECT_TRUE(program.WaitsForInput(300ms)) << program.Out();
    EXPECT_EQ(program.Out(), screen);

    // After 9 only the echo appears, and the program ends with status 0.
    ASSERT_TRUE(program.Send("9\r")) << program.Problem();
    screen += "9\r\n";
    ASSERT_TRUE(program.Finish()) << program.Problem() << "\nscreen:\n" << program.Out();
    EXPECT_EQ(program.Out(), screen);
    EXPECT_EQ(program.ExitCode(), 0);
}

// Ctrl-D at the prompt is the end of input at a console, not a read error:
// the program ends with status 0 and writes nothing more, on stderr neither
// (which shares the terminal).
TEST(MenuOnTerminal, CtrlDAtThePromptEndsWithStatusZero) {
    Program program(Program::Connection::Terminal);
    ASSERT_TRUE(program.Started()) << program.Problem();
    const std::string screen = OnTerminal(expected::Menu());
    ASSERT_TRUE(program.ReadAtLeast(screen.size())) << program.Problem() << "\nscreen:\n" << program.Out();
    EXPECT_TRUE(program.WaitsForInput(300ms)) << program.Out();

    ASSERT_TRUE(program.Send("\x04")) << program.Problem();
    ASSERT_TRUE(program.Finish()) << program.Problem() << "\nscreen:\n" << program.Out();
    EXPECT_EQ(program.Out(), screen);
    EXPECT_EQ(program.ExitCode(), 0);
}

}  // namespace
