// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

// Opens the file, checks its kind and size, and reads it into a buffer that can grow to one byte
// past the cap. Failures after the open meet at the single close, where an empty `problem` means
// success, so it has to be empty on entry.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& problem) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        problem = std::strerror(errno);
        return std::nullopt;
    }
    struct stat info {};
    std::string text;
    // Asks the descriptor, not the name, so the file checked is the one read.
    if (::fstat(fd, &info) != 0) {
        problem = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        problem = "it is larger than " + std::to_string(maxBytes) + " bytes";
    } else {
        // The size may change while it is read: no more than one byte past the cap is taken.
        text.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t got = 0;
        // With a cap of 10 and a reported size of 4, the buffer starts at 5 bytes and, if the file
        // keeps growing, becomes 10 and then 11; the 11th byte proves it too large.
        while (got < text.size() && got <= maxBytes) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                problem = std::strerror(errno);
                break;
            }
            // The spare byte lets a file of unchanged size reach this end without growing the
            // buffer.
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
            if (got == text.size() && got <= maxBytes) text.resize(std::min(maxBytes + 1, 2 * got));
        }
        if (problem.empty() && got > maxBytes)
            problem = "it is larger than " + std::to_string(maxBytes) + " bytes";
        text.resize(got);
    }
    ::close(fd);
    if (!problem.empty()) return std::nullopt;
    return text;
}

}  // namespace engine
