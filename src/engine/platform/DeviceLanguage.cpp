// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/DeviceLanguage.h"

#include <optional>
#include <string_view>

namespace engine {
namespace {

// Builds the list of wanted languages from locale variables, passing names on unchecked. The
// locale is settled first, because a C or POSIX one ends the search before LANGUAGE counts.
bool isPosixLocale(std::string_view locale) {
    // "C.UTF-8" is cut to "C"; without a '.' or '@' the whole name stays.
    const std::string_view base = locale.substr(0, locale.find_first_of(".@"));
    return base == "C" || base == "POSIX";
}

// The value of `name` when it is set and not empty.
std::optional<std::string> nonEmpty(const Environment& env, std::string_view name) {
    std::optional<std::string> v = env(name);
    if (v && v->empty()) return std::nullopt;
    return v;
}

}  // namespace

std::vector<std::string> deviceLanguages(const Environment& environment) {
    std::optional<std::string> locale;
    // An empty LC_ALL counts as unset and lets the next name decide.
    for (std::string_view name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if ((locale = nonEmpty(environment, name))) break;
    if (!locale || isPosixLocale(*locale)) return {};
    std::vector<std::string> languages;
    if (const auto list = nonEmpty(environment, "LANGUAGE")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            // "de::fr" gives two entries, not three.
            if (const std::string_view entry = rest.substr(0, colon); !entry.empty())
                languages.emplace_back(entry);
            // Without the npos case, npos + 1 would wrap to 0 and the last entry would repeat
            // forever.
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    // Duplicates stay: LANGUAGE "de" with locale "de" lists it twice.
    languages.push_back(*locale);
    return languages;
}

}  // namespace engine
