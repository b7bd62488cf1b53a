// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole buffer to an open file, and writing outputs named on the
// command line whole or not at all.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// Writes the `size` bytes at `data` to `fd`, going on after interrupted and
// partial writes. False at the first failed write, with errno saying why.
bool writeAll(int fd, const void* data, std::size_t size);

// An output file that appears whole or not at all. A regular file, or a name
// with no file yet, is written as a new temporary file beside it
// ("<name>.tmp-XXXXXX") that commit() renames over it: a failed or cut-short
// run leaves the old file and no part of the new one. A character device
// (/dev/null, /dev/full) is written in place. Anything else (a FIFO, a socket,
// a folder) is refused, since writing into a pipe waits for a reader.
class OutputFile {
public:
    // Null, with `error` saying why, when `file` cannot be written.
    static std::unique_ptr<OutputFile> create(const std::filesystem::path& file,
                                              std::string& error);
    // A file not committed is removed (its temporary file; a device is left).
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False, with `error` (the system's reason), when the bytes could not be written.
    bool write(const void* data, std::size_t size, std::string& error);
    bool writeAt(std::uint64_t offset, const void* data, std::size_t size, std::string& error);
    // Closes the file and puts it in place of the old one. False, with
    // `error`, when the close or the rename failed; the old file then stays.
    bool commit(std::string& error);

private:
    OutputFile(int fd, std::filesystem::path file, std::filesystem::path temporary);

    int fd_;
    std::filesystem::path file_;
    std::filesystem::path temporary_;  // empty when written in place
};

}  // namespace engine
