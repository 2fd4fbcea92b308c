// SPDX-FileCopyrightText: 2026 The polydemo authors
// SPDX-License-Identifier: MIT

#include "Program.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>

namespace {

// More than any correct run writes by far; a menu shown forever exceeds it.
constexpr size_t kOutputCap = 1 << 20;

std::string Failed(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

void CloseFd(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

// Writing to a program that has ended must fail with EPIPE, not kill the test.
void IgnoreBrokenPipes() {
    static const bool done = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)done;
}

}  // namespace

Program::Program(Connection connection) {
    IgnoreBrokenPipes();
    char path[] = POLYDEMO_PATH;
    char* argv[] = {path, nullptr};

    if (connection == Connection::Terminal) {
        terminal_ = true;
        int master = -1;
        // The default line discipline: canonical input with echo, and output
        // processing that writes every newline as carriage return and newline.
        const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
        if (pid < 0) {
            problem_ = Failed("forkpty");
            return;
        }
        if (pid == 0) {
            std::signal(SIGPIPE, SIG_DFL);
            execv(path, argv);
            _exit(127);
        }
        pid_ = pid;
        fcntl(master, F_SETFD, FD_CLOEXEC);
        inFd_ = outFd_ = master;
        return;
    }

    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        problem_ = Failed("pipe2");
        for (int* fd : {&in[0], &in[1], &out[0], &out[1], &err[0], &err[1]}) {
            CloseFd(*fd);
        }
        return;
    }
    if (connection == Connection::OutputFile) {
        char name[] = "/tmp/polydemo-output-XXXXXX";
        outFile_ = mkostemp(name, O_CLOEXEC);
        if (outFile_ < 0) {
            problem_ = Failed("mkostemp");
            for (int* fd : {&in[0], &in[1], &out[0], &out[1], &err[0], &err[1]}) {
                CloseFd(*fd);
            }
            return;
        }
        unlink(name);
    }
    // The reader of the output is gone before the program writes anything.
    if (connection == Connection::OutputReaderGone) {
        CloseFd(out[0]);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    switch (connection) {
        case Connection::ClosedInput: posix_spawn_file_actions_addclose(&actions, 0); break;
        case Connection::UnreadableInput: posix_spawn_file_actions_addopen(&actions, 0, "/", O_RDONLY, 0); break;
        default: posix_spawn_file_actions_adddup2(&actions, in[0], 0); break;
    }
    switch (connection) {
        case Connection::FullOutput: posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0); break;
        case Connection::ClosedOutput: posix_spawn_file_actions_addclose(&actions, 1); break;
        case Connection::OutputFile: posix_spawn_file_actions_adddup2(&actions, outFile_, 1); break;
        default: posix_spawn_file_actions_adddup2(&actions, out[1], 1); break;
    }
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);

    // The program gets the default SIGPIPE action, not the test's, unless the
    // connection asks for it ignored.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (connection != Connection::PipesNoSigpipe && connection != Connection::OutputReaderGone) {
        sigset_t defaults;
        sigemptyset(&defaults);
        sigaddset(&defaults, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &defaults);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }

    pid_t pid = -1;
    const int rc = posix_spawn(&pid, path, &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    CloseFd(in[0]);
    CloseFd(out[1]);
    CloseFd(err[1]);
    if (rc != 0) {
        errno = rc;
        problem_ = Failed("posix_spawn");
        CloseFd(in[1]);
        CloseFd(out[0]);
        CloseFd(err[0]);
        return;
    }
    pid_ = pid;
    inFd_ = in[1];
    outFd_ = out[0];
    errFd_ = err[0];
    // Only a pipe carries the output back while the program runs.
    if (connection == Connection::FullOutput || connection == Connection::ClosedOutput ||
        connection == Connection::OutputFile) {
        CloseFd(outFd_);
    }
}

Program::~Program() {
    Kill();
    if (!terminal_) {
        CloseFd(inFd_);
    }
    CloseFd(outFd_);
    CloseFd(errFd_);
    CloseFd(outFile_);
}

bool Program::Send(std::string_view text) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    while (!text.empty()) {
        if (inFd_ < 0) {
            problem_ = "input already closed";
            return false;
        }
        pollfd p{inFd_, POLLOUT, 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            problem_ = "timed out writing the input";
            return false;
        }
        if (poll(&p, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            problem_ = Failed("poll");
            return false;
        }
        const ssize_t n = write(inFd_, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            return errno == EPIPE;
        }
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

void Program::CloseInput() {
    if (!terminal_) {
        CloseFd(inFd_);
    }
}

void Program::CloseOutput() {
    if (!terminal_) {
        CloseFd(outFd_);
    }
}

template <typename Done>
bool Program::Pump(std::chrono::steady_clock::time_point deadline, Done done) {
    while (!done()) {
        if (out_.size() + err_.size() > kOutputCap) {
            problem_ = "more output than any run should write";
            return false;
        }
        pollfd fds[2];
        int* owners[2];
        nfds_t count = 0;
        for (int* fd : {&outFd_, &errFd_}) {
            if (*fd >= 0) {
                fds[count] = pollfd{*fd, POLLIN, 0};
                owners[count] = fd;
                ++count;
            }
        }
        if (count == 0) {
            return true;  // all output closed; `done` decides what that means
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            problem_ = "timed out waiting for output";
            return false;
        }
        const int ready = poll(fds, count, static_cast<int>(left.count()));
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            problem_ = Failed("poll");
            return false;
        }
        for (nfds_t i = 0; i < count; ++i) {
            if (fds[i].revents != 0) {
                ReadFrom(*owners[i]);
            }
        }
    }
    return true;
}

void Program::ReadFrom(int& fd) {
    char buffer[4096];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
        (&fd == &outFd_ ? out_ : err_).append(buffer, static_cast<size_t>(n));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        // End of a pipe; on a terminal, EIO once the program has closed the
        // slave side.
        CloseFd(fd);
        if (terminal_) {
            inFd_ = -1;
        }
    }
}

bool Program::ReadAtLeast(size_t bytes) {
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    const bool ok = Pump(deadline, [&] { return out_.size() >= bytes || !OutputOpen(); });
    if (ok && out_.size() < bytes) {
        problem_ = "output ended early";
        return false;
    }
    return ok;
}

bool Program::WaitsForInput(std::chrono::milliseconds quiet) {
    const size_t before = out_.size() + err_.size();
    Pump(std::chrono::steady_clock::now() + quiet,
         [&] { return out_.size() + err_.size() != before || !OutputOpen(); });
    if (out_.size() + err_.size() != before || !OutputOpen()) {
        return false;
    }
    // Still running, not merely slow to close its output.
    const pid_t r = waitpid(pid_, &status_, WNOHANG);
    if (r == pid_) {
        reaped_ = true;
    }
    return r == 0;
}

bool Program::Finish() {
    const auto deadline = std::chrono::steady_clock::now() + kTimeout;
    if (!Pump(deadline, [&] { return !OutputOpen(); })) {
        Kill();
        return false;
    }
    // The output is closed; the exit follows at once, but never wait unbounded.
    while (!reaped_) {
        const pid_t r = waitpid(pid_, &status_, WNOHANG);
        if (r == pid_) {
            reaped_ = true;
        } else if (r < 0 && errno != EINTR) {
            problem_ = Failed("waitpid");
            return false;
        } else if (std::chrono::steady_clock::now() > deadline) {
            problem_ = "timed out waiting for the exit";
            Kill();
            return false;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return outFile_ < 0 || ReadBackFile();
}

bool Program::ReadBackFile() {
    char buffer[4096];
    for (off_t offset = 0;;) {
        const ssize_t n = pread(outFile_, buffer, sizeof buffer, offset);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            problem_ = Failed("reading the output file");
            return false;
        }
        if (n == 0) {
            return true;
        }
        out_.append(buffer, static_cast<size_t>(n));
        offset += n;
    }
}

int Program::ExitCode() const {
    if (!reaped_ || !WIFEXITED(status_)) {
        return -1;
    }
    return WEXITSTATUS(status_);
}

int Program::Signal() const {
    if (!reaped_ || !WIFSIGNALED(status_)) {
        return 0;
    }
    return WTERMSIG(status_);
}

void Program::Kill() {
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        while (waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
    }
}
