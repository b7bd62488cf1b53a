// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/LanguageCode.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Normalises locale names and picks the shipped language that suits a device best. chooseLanguage
// and isRightToLeft read names through parts(), so the device's spelling and the shipped one are
// compared in the same lower-case form with old codes replaced. The result is still the shipped
// spelling, as callers need it to find a catalog. isPlainLanguageCode stands apart: it checks a
// code's characters and length, and chooseLanguage does not call it.
constexpr std::size_t kMaxLength = 16;

bool isPlainChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_';
}

// Applied to device and shipped names alike, so a device's "nb" finds a shipped "no" and the
// reverse. No replacement is itself an old code, so one pass over the table is enough.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kOldCodes{{
    {"iw", "he"},
    {"in", "id"},
    {"ji", "yi"},
    {"nb", "no"},
    {"nn", "no"},
}};

std::string lower(std::string_view s) {
    std::string out(s);
    // Only A to Z change ('B', 66, becomes 98, 'b'), whatever the C locale; other bytes pass
    // through.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return out;
}

// A locale name's language and territory, lower case: "pt_BR.UTF-8" is pt, br.
std::pair<std::string, std::string> parts(std::string_view locale) {
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::size_t split = name.find_first_of("_-");
    std::string language = lower(name.substr(0, split));
    for (const auto& [old, code] : kOldCodes)
        if (language == old) language = code;
    // Without the npos test, split + 1 would wrap to 0 and "de" would get the territory "de".
    return {language,
            split == std::string_view::npos ? std::string() : lower(name.substr(split + 1))};
}

// Expects the lower-case output of parts(). A bare "zh" does not count as traditional.
bool isTraditionalChinese(const std::string& language, const std::string& territory) {
    return language == "zh" &&
           (territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant");
}

}  // namespace

bool isPlainLanguageCode(std::string_view code) {
    if (code.empty() || code.size() > kMaxLength) return false;
    for (const char c : code)
        if (!isPlainChar(c)) return false;
    return true;
}

// The device's order outranks the quality of a match: a loose match for the first entry wins over
// an exact one for the second.
std::string chooseLanguage(const std::vector<std::string>& deviceLanguages,
                           const std::vector<std::string>& shipped) {
    for (const std::string& entry : deviceLanguages) {
        // Named, not bound: the browser build's clang cannot capture structured bindings.
        const std::pair<std::string, std::string> asked = parts(entry);
        const std::string& language = asked.first;
        const std::string& territory = asked.second;
        // English ends the search even if `shipped` does not list it, so later entries are not
        // considered.
        if (language == kSourceLanguage) return kSourceLanguage;
        // The code itself first, then the language alone, then another territory's.
        const auto shippedAs = [&](auto&& matches) {
            // Among several codes that match, the first in `shipped` wins.
            return std::find_if(shipped.begin(), shipped.end(), [&](const std::string& code) {
                const auto [shippedLanguage, shippedTerritory] = parts(code);
                return shippedLanguage == language && matches(shippedTerritory);
            });
        };
        auto found = shippedAs([&](const std::string& t) { return t == territory; });
        if (found == shipped.end())
            found = shippedAs([](const std::string& t) { return t.empty(); });
        // The last resort takes any territory of the language, but for Chinese it skips
        // traditional variants: "zh_SG" with "zh_TW" and "zh_CN" shipped gets "zh_CN".
        if (found == shipped.end() && !isTraditionalChinese(language, territory))
            found =
                shippedAs([&](const std::string& t) { return !isTraditionalChinese(language, t); });
        // An entry such as ".UTF-8" has an empty language and must not select anything.
        if (found != shipped.end() && !language.empty()) return *found;
    }
    return kSourceLanguage;
}

bool isRightToLeft(std::string_view code) {
    const std::string language = parts(code).first;
    return language == "ar" || language == "he" || language == "fa" || language == "ur";
}
