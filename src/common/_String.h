#pragma once
// Static string tests. "None" is an empty optional.

#include <optional>
#include <string>

class _String {
public:
    // None, empty, or only white space (the C locale's classification).
    static bool IsNullOrWhiteSpace(const std::optional<std::string>& value);
    // None, empty, or empty once spaces (U+0020 only) are trimmed from both ends.
    static bool IsNullOrEmptyOrWhiteSpace(const std::optional<std::string>& value);
    // The text before the last " "; none gives ""; a text without a space is unchanged.
    static std::string RemoveLastWord(const std::optional<std::string>& value);
};
