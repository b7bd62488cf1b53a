// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program started by the test and owned by it: it is killed and reaped when
// the object goes, or killed by the system when the test dies, so no test run
// leaves a display server or app behind.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class ChildProcess {
public:
    struct Launch {
        std::vector<std::string> argv{};  // argv[0] is searched in PATH
        std::vector<std::string>
            environment{};               // "NAME=value", added to or replacing the test's own
        std::filesystem::path output{};  // stdout and stderr go here; empty: the test's own
        int inheritedFd = -1;            // one descriptor left open in the child
    };

    explicit ChildProcess(const Launch& launch);  // throws when fork fails
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    void signal(int signalNumber);
    // The wait status once the child has ended, or nothing at the deadline.
    std::optional<int> waitForExit(std::chrono::steady_clock::time_point deadline);
    // "exited with 3", "killed by signal 11"; for messages.
    static std::string describe(int waitStatus);

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// The full path of a program found in PATH, or nothing.
std::optional<std::filesystem::path> findProgram(const std::string& name);
