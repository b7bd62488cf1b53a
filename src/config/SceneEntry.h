// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One scene entry of the configuration: its display name, background image,
// scene name and its identifiers per language.

#include <cstdint>
#include <optional>
#include <string>

#include "config/AppLanguage.h"

class SceneEntry {
public:
    std::string name;
    std::string imgBg;
    std::string sceneName;
    std::optional<std::string> buttonImgName;  // left unset; nothing reads it
    std::int32_t langRuId = 0;
    std::int32_t langEnId = 0;

    SceneEntry(std::string entryName, std::string entryImgBg, std::string entrySceneName,
               std::int32_t entryLangRuId, std::int32_t entryLangEnId);

    // langEnId while the language is English, langRuId otherwise.
    std::int32_t langId(AppLanguage language) const {
        return language == AppLanguage::English ? langEnId : langRuId;
    }
};
