// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a file by name without waiting on it: it is opened non-blocking, so
// that a FIFO or a device under the name opens at once and is refused instead
// of stalling the toy until something writes to it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The bytes of `file` when it is a regular file of at most `maxBytes`;
// otherwise nothing, and `problem` says why ("it is not a regular file", "it is
// larger than ...", or the system's reason).
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                           std::string& problem);

}  // namespace engine
