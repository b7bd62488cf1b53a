// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/LanguageCode.h"

namespace {

constexpr std::size_t kMaxLength = 16;

bool isPlainChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

}  // namespace

bool isPlainLanguageCode(std::string_view code) {
    if (code.empty() || code.size() > kMaxLength) return false;
    for (const char c : code)
        if (!isPlainChar(c)) return false;
    return true;
}

std::string appLanguageCode(engine::SystemLanguage device) {
    return device == engine::SystemLanguage::Russian ? "ru" : "en";
}
