// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Language codes of the app. A code may enter a resource path only as a plain
// tag such as "ru", "en", "pt_BR" or "zh_Hant" — 1 to 16 ASCII letters, digits,
// '-' or '_'. Anything else ("../x", "ru/x", a space, a NUL) could name another
// folder.
//
// The app's languages are gettext's codes: a language ("de") or a language
// with its territory ("pt_BR", "zh_CN"). English is the language the texts
// are written in, so the app always has it.

#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kSourceLanguage = "en";

bool isPlainLanguageCode(std::string_view code);

// Of the languages the device asks for, best first (locale names as
// deviceLanguages gives them), the first the app ships, as `shipped` lists
// them; English when none is. An entry matches the shipped code it names
// ("pt_BR.UTF-8" is "pt_BR", "de_AT" falls to "de"), and otherwise a shipped
// variant of its language ("pt" or "pt_PT" take "pt_BR"), except that
// traditional Chinese (zh_TW, zh_HK, zh_MO, zh_Hant) takes no simplified one.
// The old codes iw, in and nb/nn name he, id and no.
std::string chooseLanguage(const std::vector<std::string>& deviceLanguages,
                           const std::vector<std::string>& shipped);

// True for the languages written right to left (Arabic, Hebrew, Persian, Urdu).
bool isRightToLeft(std::string_view code);
