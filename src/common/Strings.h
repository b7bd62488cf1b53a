// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Blank-string tests. "None" is an empty optional.

#include <optional>
#include <string>

// None, empty, or only white space (the C locale's classification).
bool isNullOrWhiteSpace(const std::optional<std::string>& value);
// None, empty, or empty once spaces (U+0020 only) are trimmed from both ends.
bool isNullOrSpaces(const std::optional<std::string>& value);
// The text before the last " "; none gives ""; a text without a space is unchanged.
std::string removeLastWord(const std::optional<std::string>& value);
