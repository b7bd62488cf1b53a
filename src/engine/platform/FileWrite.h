#pragma once
// Writing a whole buffer to an open file.

#include <cstddef>

namespace engine {

// Writes the `size` bytes at `data` to `fd`, going on after interrupted and
// partial writes. False at the first failed write, with errno saying why.
bool writeAll(int fd, const void* data, std::size_t size);

}  // namespace engine
