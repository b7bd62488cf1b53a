// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's debug and error log: one process-wide sink. Lines are kept so
// that tests can read them; they are echoed to stderr when echo is on.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    enum class Level { Debug, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static void debug(std::string_view text);
    static void error(std::string_view text);

    // Every line written since the last clear, oldest first (at most the newest 10,000).
    static const std::vector<Line>& lines();
    static void clear();
    // True when a line of that level contains `fragment`.
    static bool contains(std::string_view fragment, Level level);
    static bool contains(std::string_view fragment);

    // Echo to stderr: errors by default, debug lines too when verbose.
    static void setEcho(bool errors, bool debugLines);
};

}  // namespace engine
