/*
 * Keeps the strings and the two text ids of one scene entry, and picks the id by the language at
 * each call: langEnId for English, otherwise langRuId.
 */
#include "shell/SceneEntry.h"

#include "shell/AppConfig.h"

SceneEntry::SceneEntry(std::string entryName, std::string entryImgBg, std::string entrySceneName,
                       std::int32_t entryLangRuId, std::int32_t entryLangEnId)
    : name(std::move(entryName)),
      imgBg(std::move(entryImgBg)),
      sceneName(std::move(entrySceneName)),
      langRuId(entryLangRuId),
      langEnId(entryLangEnId) {}

std::int32_t SceneEntry::langId() const {
    return AppConfig::languageEnum() == AppLanguage::English ? langEnId : langRuId;
}
