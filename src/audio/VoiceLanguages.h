// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages that have voice lines: the voice generator makes the lines of
// exactly these (its table in tools/soundgen/voices has one row for each, and
// tools/soundgen/CMakeLists.txt one run), and the parents' screen shows the
// Voices switch only in them. Codes as the app's languages write them.

#include <algorithm>
#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 12> kVoicedLanguages = {
    "en", "ru", "de", "fr", "es", "it", "pt_BR", "zh_CN", "ja", "uk", "pl", "ar",
};

constexpr bool hasVoiceLines(std::string_view languageCode) {
    return std::find(kVoicedLanguages.begin(), kVoicedLanguages.end(), languageCode) !=
           kVoicedLanguages.end();
}
