// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/AppConfig.h"

#include <algorithm>

#include "engine/platform/DeviceActions.h"
#include "engine/platform/Settings.h"

namespace {

// Keeps sound switches and the language choice in memory, backed by the stored settings, and looks
// up scene entries by id or name. Reads of a switch or of the language go through one lazy load,
// while setters change memory and storage together. The language in use is derived from the
// device's language, the chosen one and the shipped list, and is worked out again whenever one of
// them changes, so these may arrive in any order.
constexpr const char* kAppId = "com.lumowick.pebblejar";
constexpr const char* kStoreLink = "market://details?id=";
constexpr const char* kLanguageKey = "currentLanguage";
constexpr const char* kLanguageChosenKey = "isLanguageChosen";

}  // namespace

void AppConfig::loadSwitches() {
    if (switchesLoaded_) return;
    playMusic_ = getInt("isPlayMusic", 1) != 0;
    playVoice_ = getInt("isPlayVoice", 1) != 0;
    playSfx_ = getInt("isPlaySfx", 1) != 0;
    // A stored language counts only with its flag; without it chosenLanguage_ stays empty and the
    // device's language is used.
    if (getInt(kLanguageChosenKey, 0) == 1) chosenLanguage_ = getString(kLanguageKey, "");
    switchesLoaded_ = true;
    // The device's language and the shipped list may have been set before this load, so the
    // language in use is worked out again now that the stored choice is known.
    updateLanguage();
}

bool AppConfig::isPlayMusic() {
    loadSwitches();
    return playMusic_;
}

void AppConfig::setPlayMusic(bool value) {
    playMusic_ = value;
    setInt("isPlayMusic", value ? 1 : 0);
}

bool AppConfig::isPlayVoice() {
    loadSwitches();
    return playVoice_;
}

void AppConfig::setPlayVoice(bool value) {
    playVoice_ = value;
    setInt("isPlayVoice", value ? 1 : 0);
}

bool AppConfig::isPlaySfx() {
    loadSwitches();
    return playSfx_;
}

void AppConfig::setPlaySfx(bool value) {
    playSfx_ = value;
    setInt("isPlaySfx", value ? 1 : 0);
}

// The reference is to the member itself, so its text changes with the next language update; copy
// it to keep the old value.
const std::string& AppConfig::currentLanguage() {
    loadSwitches();
    return currentLanguage_;
}

void AppConfig::setDeviceLanguage(std::string code) {
    deviceLanguage_ = std::move(code);
    updateLanguage();
}

void AppConfig::setShippedLanguages(std::vector<std::string> codes) {
    shippedLanguages_ = std::move(codes);
    updateLanguage();
}

std::string AppConfig::chosenLanguage() {
    loadSwitches();
    // A choice that is not shipped reads as "", the same as no choice, though the code itself
    // stays stored.
    return choiceCounts_ ? chosenLanguage_ : std::string();
}

void AppConfig::setChosenLanguage(std::string code) {
    loadSwitches();
    chosenLanguage_ = std::move(code);
    setString(kLanguageKey, chosenLanguage_);
    setInt(kLanguageChosenKey, chosenLanguage_.empty() ? 0 : 1);
    updateLanguage();
}

// With "de" chosen and only "en" and "ru" shipped, the choice does not count and the device's
// language is used. chosenLanguage_ is left untouched, so a later list that holds "de" brings the
// choice back.
void AppConfig::updateLanguage() {
    choiceCounts_ =
        !chosenLanguage_.empty() && std::find(shippedLanguages_.begin(), shippedLanguages_.end(),
                                              chosenLanguage_) != shippedLanguages_.end();
    currentLanguage_ = choiceCounts_ ? chosenLanguage_ : deviceLanguage_;
}

AppLanguage AppConfig::languageEnum() {
    return currentLanguage() == "ru" ? AppLanguage::Russian : AppLanguage::English;
}

std::string AppConfig::appId() {
    return kAppId;
}

bool AppConfig::rateApp() {
    return engine::DeviceActions::current().openURL(kStoreLink + appId());
}

void AppConfig::otherApp() {}

void AppConfig::setInt(std::string_view key, std::int32_t val) {
    engine::Settings::shared().setInt(key, val);
}

std::int32_t AppConfig::getInt(std::string_view key, std::int32_t fallback) {
    return engine::Settings::shared().getInt(key, fallback);
}

void AppConfig::setString(std::string_view key, std::string_view val) {
    engine::Settings::shared().setString(key, val);
}

std::string AppConfig::getString(std::string_view key, std::string_view fallback) {
    return engine::Settings::shared().getString(key, fallback);
}

void AppConfig::saveSettings() {
    engine::Settings::shared().save();
}

std::string AppConfig::sceneNameById(std::int32_t id) {
    const AppLanguage language = languageEnum();
    // Ids are compared in the current language's numbering, so the same id may name another scene
    // after a language change.
    for (const SceneEntry& entry : sceneEntries_)
        if (entry.langId(language) == id) return entry.sceneName;
    return "";
}

SceneEntry* AppConfig::sceneEntryByName(std::string_view sceneName) {
    for (SceneEntry& entry : sceneEntries_)
        if (entry.sceneName == sceneName) return &entry;
    return nullptr;
}
