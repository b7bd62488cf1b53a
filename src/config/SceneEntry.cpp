// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/SceneEntry.h"

#include <utility>

// Takes the strings by value and moves them in, so temporaries are not copied; buttonImgName stays
// unset.
SceneEntry::SceneEntry(std::string entryName, std::string entryImgBg, std::string entrySceneName,
                       std::int32_t entryLangRuId, std::int32_t entryLangEnId)
    : name(std::move(entryName)),
      imgBg(std::move(entryImgBg)),
      sceneName(std::move(entrySceneName)),
      langRuId(entryLangRuId),
      langEnId(entryLangEnId) {}
