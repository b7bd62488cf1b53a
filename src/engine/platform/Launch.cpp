// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/Launch.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

// Starts a program that the caller never has to wait for. launchDetached prepares the arguments
// and environment, forks twice, and the grandchild runs the program. A pipe carries the errno of a
// failed start back to the caller, while a pipe that ends without data means that the exec took
// place.
extern char** environ;

namespace engine {
namespace {

// Closes every descriptor from 3 on but `keep`. Only async-signal-safe calls:
// this runs between fork and exec.
void closeInherited(int keep, int limit) {
    // With `keep` 5 this closes 3 to 4, and the next call closes 6 upwards. With `keep` 3 the
    // lower range would run from 3 to 2, which close_range rejects, so it is skipped.
    const bool below = keep == 3 || ::close_range(3, static_cast<unsigned>(keep - 1), 0) == 0;
    if (below && ::close_range(static_cast<unsigned>(keep + 1), UINT_MAX, 0) == 0) return;
    // The fallback where close_range fails, as on a kernel without it.
    for (int fd = 3; fd < limit; ++fd)
        if (fd != keep) ::close(fd);
}

}  // namespace

std::string searchPathWithoutRelativeEntries(std::string_view path) {
    std::string out;
    std::size_t start = 0;
    while (start <= path.size()) {
        // The last entry ends at the end of the text: "/usr/bin::bin:/bin" gives "/usr/bin:/bin".
        const std::size_t colon = std::min(path.find(':', start), path.size());
        const std::string_view entry = path.substr(start, colon - start);
        if (entry.starts_with('/')) {
            if (!out.empty()) out += ':';
            out += entry;
        }
        start = colon + 1;
    }
    return out;
}

bool launchDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                    std::string& error) {
    if (!program.is_absolute()) {
        error = program.string() + " is not an absolute path";
        return false;
    }
    // Everything the child needs is made before the fork: it may not allocate.
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** v = environ; v && *v; ++v) {
        const std::string_view variable = *v;
        variables.emplace_back(variable.starts_with("PATH=")
                                   ? "PATH=" + searchPathWithoutRelativeEntries(variable.substr(5))
                                   : std::string(variable));
    }
    std::vector<char*> envp;
    // Pointers are taken only once `variables` is full, since growing it could move the strings
    // they point into.
    for (std::string& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);
    const long openMax = ::sysconf(_SC_OPEN_MAX);
    const int limit = openMax > 0 && openMax < 65536 ? static_cast<int>(openMax) : 65536;

    // The grandchild reports a failed exec through the pipe; a successful one closes it.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        return false;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        // errno is read before the closes, which may change it.
        error = std::strerror(errno);
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // The child ends at once, so that the program is nobody's to wait for.
        const pid_t grandchild = ::fork();
        if (grandchild > 0) ::_exit(0);
        if (grandchild == 0) {
            closeInherited(report[1], limit);
            ::execve(program.c_str(), argv.data(), envp.data());
        }
        // Reached by the child when the second fork failed, or by the grandchild when execve
        // returned.
        const int failure = errno;
        [[maybe_unused]] const ssize_t n = ::write(report[1], &failure, sizeof failure);
        ::_exit(127);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int failure = 0;
    ssize_t got = 0;
    do {
        // Gives 0 bytes once every write end is closed, so this process must have closed its own
        // first or it would wait forever.
        got = ::read(report[0], &failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == static_cast<ssize_t>(sizeof failure)) {
        error = std::strerror(failure);
        return false;
    }
    return true;
}

}  // namespace engine
