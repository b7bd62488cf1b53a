// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/AppConfig.h"

#include "engine/platform/DeviceActions.h"
#include "engine/platform/Settings.h"

namespace {

constexpr const char* kAppId = "com.lumowick.pebblejar";
constexpr const char* kStoreLink = "market://details?id=";
constexpr const char* kLanguageKey = "currentLanguage";

}  // namespace

void AppConfig::loadSwitches() {
    if (switchesLoaded_) return;
    playMusic_ = getInt("isPlayMusic", 1) != 0;
    playVoice_ = getInt("isPlayVoice", 1) != 0;
    playSfx_ = getInt("isPlaySfx", 1) != 0;
    switchesLoaded_ = true;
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

const std::string& AppConfig::currentLanguage() {
    loadSwitches();
    return currentLanguage_;
}

void AppConfig::setCurrentLanguage(std::string value) {
    currentLanguage_ = std::move(value);
    // The app sets the language at every start: a store that holds it already is not written.
    const engine::Settings& store = engine::Settings::shared();
    if (store.hasKey(kLanguageKey) && store.getString(kLanguageKey, "") == currentLanguage_) return;
    setString(kLanguageKey, currentLanguage_);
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
    for (const SceneEntry& entry : sceneEntries_)
        if (entry.langId(language) == id) return entry.sceneName;
    return "";
}

SceneEntry* AppConfig::sceneEntryByName(std::string_view sceneName) {
    for (SceneEntry& entry : sceneEntries_)
        if (entry.sceneName == sceneName) return &entry;
    return nullptr;
}
