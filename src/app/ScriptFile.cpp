// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScriptFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>

#include "app/QuitSignals.h"

namespace {

constexpr int kPollMilliseconds = 100;

const std::string& tooLarge() {
    static const std::string text =
        "it is larger than " + std::to_string(kMaxScriptBytes / (1024 * 1024)) + " MiB";
    return text;
}

// Reads `fd` to its end, at most one byte past the cap, waiting for input in
// short polls so that a quit signal is seen. "" when read whole.
std::string readToEnd(int fd, std::string& text, bool& interrupted) {
    char block[64 * 1024];
    while (text.size() <= kMaxScriptBytes) {
        if (QuitSignals::received()) {
            interrupted = true;
            return "the read was interrupted";
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, kPollMilliseconds);
        if (ready < 0 && errno != EINTR) return std::strerror(errno);
        if (ready <= 0) continue;
        const ssize_t n = ::read(fd, block, sizeof block);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n < 0) return std::strerror(errno);
        if (n == 0) return {};
        text.append(block, static_cast<std::size_t>(std::min<ssize_t>(
                               n, static_cast<ssize_t>(kMaxScriptBytes + 1 - text.size()))));
    }
    return tooLarge();
}

// The text of the script, or what keeps it from being read.
std::string readScript(const std::filesystem::path& file, std::string& text, bool& interrupted) {
    // Non-blocking: a FIFO opens at once, before anything writes to it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::strerror(errno);
    struct stat info {};
    std::string problem;
    if (::fstat(fd, &info) != 0)
        problem = std::strerror(errno);
    else if (S_ISDIR(info.st_mode))
        problem = "it is a folder";
    else if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > kMaxScriptBytes)
        problem = tooLarge();
    else
        problem = readToEnd(fd, text, interrupted);
    ::close(fd);
    return problem;
}

}  // namespace

std::optional<InputScript> loadInputScript(const std::filesystem::path& file,
                                           engine::DeviceType device, std::string& error,
                                           bool& interrupted) {
    interrupted = false;
    try {
        std::string text;
        if (const std::string problem = readScript(file, text, interrupted); !problem.empty()) {
            error = "cannot read the script " + file.string() + ": " + problem;
            return std::nullopt;
        }
        std::string fault;
        auto script = InputScript::parse(text, device, fault);
        if (!script) error = file.string() + ", " + fault;
        return script;
    } catch (const std::exception& e) {
        // Memory running out on a long script is a fault of the script, not a crash.
        error = "cannot read the script " + file.string() + ": " + e.what();
        return std::nullopt;
    }
}
