// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

// Starts a program with fork and exec, watches it without blocking and makes sure that it ends.
// The constructor prepares arguments and environment in the parent, and the child only redirects
// its output and becomes the program. Everything after that goes through running(), which collects
// the exit status as soon as there is one; signal(), waitForExit() and the destructor ask it
// first. findProgram() stands apart and searches PATH.
extern char** environ;

namespace {

constexpr auto kPollInterval = std::chrono::milliseconds(20);

std::vector<std::string> mergedEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> merged;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool replaced = false;
        // The "=" belongs to the comparison: without it an extra "PATHS=x" would also drop the
        // inherited PATH.
        for (const std::string& x : extra) replaced = replaced || x.starts_with(name + "=");
        if (!replaced) merged.push_back(entry);
    }
    merged.insert(merged.end(), extra.begin(), extra.end());
    return merged;
}

// The result points into `strings`, which must stay alive and unchanged until exec. The closing
// null is how exec finds the end.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

}  // namespace

ChildProcess::ChildProcess(const Launch& launch) {
    // Everything the child needs is built before fork: after it, only
    // async-signal-safe calls are allowed.
    std::vector<std::string> args = launch.argv;
    std::vector<std::string> env = mergedEnvironment(launch.environment);
    std::vector<char*> argp = pointers(args);
    std::vector<char*> envp = pointers(env);
    const std::string output = launch.output.string();
    const pid_t parent = getpid();

    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid_ == 0) {
        // Ends with the test even when the test is killed and cannot clean up.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal would come. The child then
        // has another parent and leaves by itself.
        if (getppid() != parent) _exit(127);
        if (!output.empty()) {
            const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, STDOUT_FILENO);
                dup2(fd, STDERR_FILENO);
                close(fd);
            }
        }
        // Clears close-on-exec in the child alone, so the parent's descriptor keeps its flag.
        if (launch.inheritedFd >= 0) fcntl(launch.inheritedFd, F_SETFD, 0);
        execvpe(argp[0], argp.data(), envp.data());
        // Reached only when exec failed. _exit skips the exit handlers and buffered output copied
        // from the test.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (!running()) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
}

// The system hands out the status once, so it is kept. Until then the process id stays reserved,
// which is why a signal sent after a true result cannot hit a stranger.
bool ChildProcess::running() {
    if (status_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
    return !status_;
}

void ChildProcess::signal(int signalNumber) {
    if (running()) kill(pid_, signalNumber);
}

std::optional<int> ChildProcess::waitForExit(std::chrono::steady_clock::time_point deadline) {
    // The child is checked before the clock, so one that has already ended gives its status even
    // when the deadline has passed.
    while (running()) {
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
    return status_;
}

std::string ChildProcess::describe(int waitStatus) {
    if (WIFEXITED(waitStatus)) return "exited with " + std::to_string(WEXITSTATUS(waitStatus));
    if (WIFSIGNALED(waitStatus)) return "killed by signal " + std::to_string(WTERMSIG(waitStatus));
    return "stopped";
}

std::optional<std::filesystem::path> findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    // With "a:b" the pieces start at 0 and 2, and the next start, 4, is past the size 3 and ends
    // the loop.
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        const std::filesystem::path candidate =
            std::filesystem::path(dirs.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}
