// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

// Output that cannot be written must not pass for a successful run: polydemo
// then says why on standard error, reads no more answers and ends with
// status 1. Output that is written ends as always.

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "ExpectedOutput.h"
#include "Program.h"
#include "Runs.h"

namespace {

std::string FailureLine(int error) {
    return std::string("Fehler beim Schreiben der Ausgabe: ") + std::strerror(error) + "\n";
}

struct FailureCase {
    const char* name;
    Program::Connection connection;
    int error;  // the errno whose text the line must name
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

const FailureCase kFailures[] = {
    {"DiskFull", Program::Connection::FullOutput, ENOSPC},
    {"OutputClosed", Program::Connection::ClosedOutput, EBADF},
    {"ReaderGoneSigpipeIgnored", Program::Connection::OutputReaderGone, EPIPE},
};

class FailedOutput : public ::testing::TestWithParam<FailureCase> {};

// No answer is sent and the input stays open: a program that went on to read
// would wait until the deadline instead of ending.
TEST_P(FailedOutput, StatusOneAndCause) {
    Program program(GetParam().connection);
    ASSERT_TRUE(RanToEnd(program));
    EXPECT_EQ(program.Err(), FailureLine(GetParam().error));
    EXPECT_EQ(program.ExitCode(), 1);
}

INSTANTIATE_TEST_SUITE_P(Outputs,
                         FailedOutput,
                         ::testing::ValuesIn(kFailures),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// The reader leaves after the first menu; then the answers 1 and 9 arrive.
::testing::AssertionResult ReaderLeftAfterTheFirstMenu(Program& program) {
    if (!program.Started() || !program.ReadAtLeast(expected::Menu().size())) {
        return ::testing::AssertionFailure() << program.Problem();
    }
    program.CloseOutput();
    return RanToEnd(program, "1\n9\n");
}

// The demonstration's lines cannot be delivered, so the program must end with
// status 1 at the next flush instead of reading the 9 and ending with 0.
TEST(FailedOutputMidRun, StopsAtTheFirstFailedFlushAfterTheReaderLeaves) {
    Program program(Program::Connection::PipesNoSigpipe);
    ASSERT_TRUE(ReaderLeftAfterTheFirstMenu(program));
    EXPECT_EQ(program.Err(), FailureLine(EPIPE));
    EXPECT_EQ(program.ExitCode(), 1);
}

// With SIGPIPE at its default the program ends by the signal, as every filter
// does when its reader goes away.
TEST(FailedOutputMidRun, EndsBySigpipeWhenItIsNotIgnored) {
    Program program(Program::Connection::Pipes);
    ASSERT_TRUE(ReaderLeftAfterTheFirstMenu(program));
    EXPECT_EQ(program.Signal(), SIGPIPE);
    EXPECT_EQ(program.Err(), "");
}

// Into a regular file every byte arrives, and the run ends with status 0.
TEST(OutputToFile, WritesTheSameBytesAndEndsWithZero) {
    Program program(Program::Connection::OutputFile);
    ASSERT_TRUE(RanToEnd(program, "1 2 9"));
    EXPECT_EQ(program.Out(), expected::Transcript("MQMOM"));
    EXPECT_EQ(program.Err(), "");
    EXPECT_EQ(program.ExitCode(), 0);
}

}  // namespace
