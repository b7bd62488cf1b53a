// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The interface language of the device, as the desktop reports it through the
// locale environment, read through an Environment.

#include <string_view>

#include "engine/platform/Environment.h"

namespace engine {

// Interface languages a device can report.
enum class SystemLanguage {
    Unknown,
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    ChineseSimplified,
    ChineseTraditional,
    Croatian,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Finnish,
    French,
    Galician,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Kazakh,
    Korean,
    Latvian,
    Lithuanian,
    Malay,
    Norwegian,
    Persian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    Serbian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};

// The device's interface language. The locale is the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty; LANGUAGE, a list of
// languages separated by colons, comes before it (its first known entry wins)
// unless the locale is C or POSIX. A C or POSIX locale, or none at all, is
// English (untranslated texts); a locale of a language outside the
// enumeration is Unknown.
SystemLanguage deviceLanguage(const Environment& environment);

// The language of one locale or language name: "ru_RU.UTF-8", "pt_BR",
// "sr@latin", "zh_TW", "en". Unknown when it names none of the enumeration.
SystemLanguage languageOfLocale(std::string_view locale);

// The language's name in English ("Russian", "ChineseSimplified").
std::string_view languageName(SystemLanguage language);

}  // namespace engine
