// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/Environment.h"

#include <cstdlib>

namespace engine {

// Asks getenv() anew at each call and copies the value, so nothing is cached.
Environment processEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        // The copy adds the terminating zero that a string_view may lack.
        const char* v = std::getenv(std::string(name).c_str());
        if (!v) return std::nullopt;
        return std::string(v);
    };
}

}  // namespace engine
