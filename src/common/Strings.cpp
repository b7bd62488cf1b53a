// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Strings.h"

#include <algorithm>
#include <cctype>

// Tests optional text for blankness and cuts off its last word.
bool isNullOrWhiteSpace(const std::optional<std::string>& value) {
    if (!value) return true;
    // An empty range passes all_of, so "" is blank; the cast is needed because isspace is
    // undefined for negative char values.
    return std::all_of(value->begin(), value->end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

bool isNullOrSpaces(const std::optional<std::string>& value) {
    if (!value) return true;
    return value->find_first_not_of(' ') == std::string::npos;
}

std::string removeLastWord(const std::optional<std::string>& value) {
    if (!value) return {};
    const std::size_t space = value->rfind(' ');
    // In "a b " the last space ends the text, so only that space goes.
    return space == std::string::npos ? *value : value->substr(0, space);
}
