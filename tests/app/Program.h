// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#pragma once

// A started polydemo whose standard streams lead to this test: three pipes,
// or one pseudo-terminal as at a console. Every wait has a deadline and the
// collected output has a cap, so a program that hangs or writes without end
// fails its test instead of stalling the run; such a program is killed.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

class Program {
public:
    enum class Connection {
        Pipes,             // stdin, stdout and stderr each a pipe
        PipesNoSigpipe,    // the same, with SIGPIPE ignored in the program
        ClosedInput,       // stdout and stderr pipes, no stdin at all
        UnreadableInput,   // stdout and stderr pipes, stdin a directory: reads fail
        Terminal,          // all three on the slave side of one pseudo-terminal
        FullOutput,        // stdin and stderr pipes, stdout /dev/full: writes fail with ENOSPC
        ClosedOutput,      // stdin and stderr pipes, no stdout at all: writes fail with EBADF
        OutputReaderGone,  // stdout a pipe whose reader is gone, SIGPIPE ignored: EPIPE
        OutputFile,        // stdin and stderr pipes, stdout a regular file, read back at the end
    };

    // Longest any single wait may take, generous for sanitizer builds.
    static constexpr std::chrono::seconds kTimeout{20};

    explicit Program(Connection connection);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // False when the program could not be started; the reason is in Problem().
    bool Started() const { return pid_ > 0; }

    // Writes all of `text` to the program's input. A program that has already
    // ended and closed its input is not an error: it need not read everything.
    bool Send(std::string_view text);
    // Closes the input pipe: the program meets end of input.
    void CloseInput();
    // Stops reading the output pipe and closes it: the program's reader is gone.
    void CloseOutput();

    // Collects output until stdout holds at least `bytes` bytes. False at the
    // deadline, at the cap, or when the program closed its output first.
    bool ReadAtLeast(size_t bytes);
    // True when the program writes nothing for `quiet` and is still running:
    // it is waiting for input.
    bool WaitsForInput(std::chrono::milliseconds quiet);
    // Collects output until the program closes it, then reaps the program; on
    // an OutputFile connection Out() then holds the file. False (with the
    // program killed) at the deadline or the cap.
    bool Finish();

    const std::string& Out() const { return out_; }
    const std::string& Err() const { return err_; }
    // The exit status after Finish, or -1 if the program did not exit normally.
    int ExitCode() const;
    // The signal that ended the program after Finish, or 0 if it exited.
    int Signal() const;
    // What went wrong in the runner itself, for failure messages.
    const std::string& Problem() const { return problem_; }

private:
    // Reads what is available until `deadline`, or until `done` holds. False
    // at the deadline or at the cap.
    template <typename Done>
    bool Pump(std::chrono::steady_clock::time_point deadline, Done done);
    // Reads what one descriptor has ready; closes it at its end.
    void ReadFrom(int& fd);
    bool OutputOpen() const { return outFd_ >= 0 || errFd_ >= 0; }
    // Appends what the program wrote into its output file to Out().
    bool ReadBackFile();
    void Kill();

    pid_t pid_ = -1;
    int inFd_ = -1;  // the same descriptor as outFd_ on a terminal
    int outFd_ = -1;
    int errFd_ = -1;  // none on a terminal: stderr shares the terminal
    bool terminal_ = false;
    int outFile_ = -1;  // stdout of an OutputFile connection, read back by Finish
    bool reaped_ = false;
    int status_ = 0;
    std::string out_;
    std::string err_;
    std::string problem_;
};
