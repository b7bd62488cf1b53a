// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace engine {
namespace {

struct Entry {
    SystemLanguage language;
    std::string_view name;
    std::string_view code;  // ISO 639-1
};

constexpr std::array kLanguages{
    Entry{SystemLanguage::Afrikaans, "Afrikaans", "af"},
    Entry{SystemLanguage::Arabic, "Arabic", "ar"},
    Entry{SystemLanguage::Basque, "Basque", "eu"},
    Entry{SystemLanguage::Belarusian, "Belarusian", "be"},
    Entry{SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    Entry{SystemLanguage::Catalan, "Catalan", "ca"},
    Entry{SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh"},
    Entry{SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    Entry{SystemLanguage::Croatian, "Croatian", "hr"},
    Entry{SystemLanguage::Czech, "Czech", "cs"},
    Entry{SystemLanguage::Danish, "Danish", "da"},
    Entry{SystemLanguage::Dutch, "Dutch", "nl"},
    Entry{SystemLanguage::English, "English", "en"},
    Entry{SystemLanguage::Estonian, "Estonian", "et"},
    Entry{SystemLanguage::Finnish, "Finnish", "fi"},
    Entry{SystemLanguage::French, "French", "fr"},
    Entry{SystemLanguage::Galician, "Galician", "gl"},
    Entry{SystemLanguage::German, "German", "de"},
    Entry{SystemLanguage::Greek, "Greek", "el"},
    Entry{SystemLanguage::Hebrew, "Hebrew", "he"},
    Entry{SystemLanguage::Hindi, "Hindi", "hi"},
    Entry{SystemLanguage::Hungarian, "Hungarian", "hu"},
    Entry{SystemLanguage::Icelandic, "Icelandic", "is"},
    Entry{SystemLanguage::Indonesian, "Indonesian", "id"},
    Entry{SystemLanguage::Italian, "Italian", "it"},
    Entry{SystemLanguage::Japanese, "Japanese", "ja"},
    Entry{SystemLanguage::Kazakh, "Kazakh", "kk"},
    Entry{SystemLanguage::Korean, "Korean", "ko"},
    Entry{SystemLanguage::Latvian, "Latvian", "lv"},
    Entry{SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    Entry{SystemLanguage::Malay, "Malay", "ms"},
    Entry{SystemLanguage::Norwegian, "Norwegian", "no"},
    Entry{SystemLanguage::Persian, "Persian", "fa"},
    Entry{SystemLanguage::Polish, "Polish", "pl"},
    Entry{SystemLanguage::Portuguese, "Portuguese", "pt"},
    Entry{SystemLanguage::Romanian, "Romanian", "ro"},
    Entry{SystemLanguage::Russian, "Russian", "ru"},
    Entry{SystemLanguage::Serbian, "Serbian", "sr"},
    Entry{SystemLanguage::Slovak, "Slovak", "sk"},
    Entry{SystemLanguage::Slovenian, "Slovenian", "sl"},
    Entry{SystemLanguage::Spanish, "Spanish", "es"},
    Entry{SystemLanguage::Swedish, "Swedish", "sv"},
    Entry{SystemLanguage::Thai, "Thai", "th"},
    Entry{SystemLanguage::Turkish, "Turkish", "tr"},
    Entry{SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    Entry{SystemLanguage::Vietnamese, "Vietnamese", "vi"},
};

// Codes that name a language of the table under another code: Norwegian
// Bokmål and Nynorsk, and the old codes of Hebrew and Indonesian.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kAliases{{
    {"nb", "no"},
    {"nn", "no"},
    {"iw", "he"},
    {"in", "id"},
}};

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    });
    return out;
}

bool isPosixLocale(std::string_view locale) {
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

SystemLanguage languageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string_view withoutModifier = locale.substr(0, locale.find('@'));
    const std::string_view name = withoutModifier.substr(0, withoutModifier.find('.'));
    const std::size_t split = name.find_first_of("_-");
    const std::string language = lower(name.substr(0, split));
    const std::string territory =
        split == std::string_view::npos ? std::string() : lower(name.substr(split + 1));
    if (language == "zh")
        return territory == "tw" || territory == "hk" || territory == "mo" || territory == "hant"
                   ? SystemLanguage::ChineseTraditional
                   : SystemLanguage::ChineseSimplified;
    std::string_view code = language;
    for (const auto& [alias, target] : kAliases)
        if (code == alias) code = target;
    for (const Entry& e : kLanguages)
        if (!e.code.empty() && e.code == code) return e.language;
    return SystemLanguage::Unknown;
}

SystemLanguage deviceLanguage(const Environment& environment) {
    std::optional<std::string> locale;
    for (std::string_view name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if ((locale = nonEmpty(environment, name))) break;
    if (!locale || isPosixLocale(*locale)) return SystemLanguage::English;
    if (const auto list = nonEmpty(environment, "LANGUAGE")) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const SystemLanguage l = languageOfLocale(rest.substr(0, colon));
            if (l != SystemLanguage::Unknown) return l;
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
    }
    return languageOfLocale(*locale);
}

std::string_view languageName(SystemLanguage language) {
    for (const Entry& e : kLanguages)
        if (e.language == language) return e.name;
    return "Unknown";
}

}  // namespace engine
