// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

// Writes buffers out in full and swaps a finished output into place. OutputFile::create() first
// probes the target, then chooses between the device itself and a temporary file, and write() and
// writeAt() fill whichever was chosen. commit() must come last, as it closes the descriptor; until
// it succeeds, temporary_ names the file that the destructor removes.
bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::unique_ptr<OutputFile> OutputFile::create(const std::filesystem::path& file,
                                               std::string& error) {
    // Non-blocking: a FIFO with no reader refuses at once instead of waiting for one.
    const int existing = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // ENOENT only means that the name has no file yet.
    if (existing < 0 && errno != ENOENT) {
        error = errno == ENXIO ? "it is a pipe that nothing reads" : std::strerror(errno);
        return nullptr;
    }
    if (existing >= 0) {
        struct stat info {};
        if (::fstat(existing, &info) != 0) {
            error = std::strerror(errno);
            ::close(existing);
            return nullptr;
        }
        if (S_ISCHR(info.st_mode)) {
            // Non-blocking mode was for the open alone; left on, a busy device could fail a write
            // with EAGAIN, which writeAll() reports as an error.
            const int flags = ::fcntl(existing, F_GETFL);
            ::fcntl(existing, F_SETFL, flags & ~O_NONBLOCK);
            return std::unique_ptr<OutputFile>(new OutputFile(existing, file, {}));
        }
        ::close(existing);
        if (!S_ISREG(info.st_mode)) {
            error = "it is not a regular file";
            return nullptr;
        }
    }
    // The same folder keeps both names on one file system, which rename() needs.
    std::string temporary = file.string() + ".tmp-XXXXXX";
    // Replaces the X's in place, so `temporary` then holds the real name.
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    // Readable by others like any file made by name, not private like a temporary one.
    ::fchmod(fd, 0644);
    return std::unique_ptr<OutputFile>(new OutputFile(fd, file, temporary));
}

OutputFile::OutputFile(int fd, std::filesystem::path file, std::filesystem::path temporary)
    : fd_(fd), file_(std::move(file)), temporary_(std::move(temporary)) {}

OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool OutputFile::write(const void* data, std::size_t size, std::string& error) {
    if (writeAll(fd_, data, size)) return true;
    error = std::strerror(errno);
    return false;
}

bool OutputFile::writeAt(std::uint64_t offset, const void* data, std::size_t size,
                         std::string& error) {
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        // Leaves the file position alone, so a later write() goes on where the last write() ended.
        const ssize_t n = ::pwrite(fd_, p, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            return false;
        }
        // If 3 of 10 bytes were taken, the next round writes 7 at offset + 3.
        p += n;
        offset += static_cast<std::uint64_t>(n);
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool OutputFile::commit(std::string& error) {
    // A close can report a write that failed late (on a network file system).
    const bool closed = ::close(fd_) == 0;
    // Cleared even after a failed close, so the destructor does not close a number that may by
    // then belong to another file.
    fd_ = -1;
    if (!closed) {
        error = std::strerror(errno);
        return false;
    }
    if (temporary_.empty()) return true;
    if (::rename(temporary_.c_str(), file_.c_str()) != 0) {
        error = std::strerror(errno);
        return false;
    }
    // The temporary name is gone after the rename; clearing it leaves the destructor nothing to
    // unlink.
    temporary_.clear();
    return true;
}

}  // namespace engine
