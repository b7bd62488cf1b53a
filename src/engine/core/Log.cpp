// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

// Appends each line to one sink shared by the whole process and, when the echo flag for its level
// is on, prints it to stderr as well. The reading, clearing and echo calls work on that same sink,
// so a change of echo counts from the next write on.
constexpr std::size_t kMaxLines = 10000;

struct Sink {
    std::vector<Log::Line> lines;
    bool echoErrors = false;
    bool echoDebug = false;
};

Sink& sink() {
    static Sink s;
    return s;
}

void write(Log::Level level, std::string_view text) {
    Sink& s = sink();
    // At 10,000 lines the oldest 5,000 go in one erase, so the cost of shifting the rest comes
    // once per 5,000 writes, not on each one.
    if (s.lines.size() >= kMaxLines)
        s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
    s.lines.push_back({level, std::string(text)});
    const bool echo = level == Log::Level::Error ? s.echoErrors : s.echoDebug;
    if (echo) {
        // A string_view need not end in a null byte, so the precision passes its length.
        std::fprintf(stderr, "%s%.*s\n", level == Log::Level::Error ? "error: " : "",
                     static_cast<int>(text.size()), text.data());
    }
}

}  // namespace

void Log::debug(std::string_view text) {
    write(Level::Debug, text);
}
void Log::error(std::string_view text) {
    write(Level::Error, text);
}
const std::vector<Log::Line>& Log::lines() {
    return sink().lines;
}
void Log::clear() {
    sink().lines.clear();
}

bool Log::contains(std::string_view fragment, Level level) {
    for (const Line& l : sink().lines)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool Log::contains(std::string_view fragment) {
    return contains(fragment, Level::Debug) || contains(fragment, Level::Error);
}

void Log::setEcho(bool errors, bool debugLines) {
    sink().echoErrors = errors;
    sink().echoDebug = debugLines;
}

}  // namespace engine
