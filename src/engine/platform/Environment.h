// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The process's environment variables behind a function, so that tests hand
// in their own variables instead of changing the process's.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One environment variable by name: its value, or none when it is not set.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;

// The variables of this process.
Environment processEnvironment();

}  // namespace engine
