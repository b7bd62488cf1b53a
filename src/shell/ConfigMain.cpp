/*
 * Keeps the sound switches, the language and the scene list in static fields, with the switches
 * backed by the stored settings. Reading a switch or the language goes through OnInit(), which
 * fills the switch fields once, while a setter changes both the field and the stored value.
 * Looking up a scene by id depends on the current language, because each entry asks back here to
 * pick its identifier.
 */
#include "shell/ConfigMain.h"

#include "engine/platform/DeviceActions.h"
#include "engine/platform/Settings.h"

namespace {

constexpr const char* kAppId = "com.lumowick.pebblejar";
constexpr const char* kStoreLink = "market://details?id=";

}  // namespace

void ConfigMain::OnInit() {
    // Once loaded, the fields answer every read, so a switch key changed directly through SetInt()
    // goes unnoticed until ResetForNewRun() clears this flag.
    if (isInit) return;
    isPlayMusic = GetInt("isPlayMusic", 1) != 0;
    isPlayVoice = GetInt("isPlayVoice", 1) != 0;
    isPlaySfx = GetInt("isPlaySfx", 1) != 0;
    isInit = true;
}

bool ConfigMain::IsPlayMusic() {
    OnInit();
    return isPlayMusic;
}

void ConfigMain::IsPlayMusic(bool value) {
    isPlayMusic = value;
    // The stored value matters within this run too: if nothing was read before, the first read
    // loads all three switches and overwrites the field.
    SetInt("isPlayMusic", value ? 1 : 0);
}

bool ConfigMain::IsPlayVoice() {
    OnInit();
    return isPlayVoice;
}

void ConfigMain::IsPlayVoice(bool value) {
    isPlayVoice = value;
    SetInt("isPlayVoice", value ? 1 : 0);
}

bool ConfigMain::IsPlaySfx() {
    OnInit();
    return isPlaySfx;
}

void ConfigMain::IsPlaySfx(bool value) {
    isPlaySfx = value;
    SetInt("isPlaySfx", value ? 1 : 0);
}

const std::string& ConfigMain::CurrentLanguage() {
    OnInit();
    return currentLanguage;
}

void ConfigMain::CurrentLanguage(std::string value) {
    currentLanguage = std::move(value);
    SetString("currentLanguage", currentLanguage);
}

GAMES_LANGUAGES ConfigMain::CurrentEnumLanguage() {
    // Worked out from the string on each call, so the field only keeps the last answer.
    currentEnumLanguage = CurrentLanguage() == "ru" ? GAMES_LANGUAGES::ru : GAMES_LANGUAGES::en;
    return currentEnumLanguage;
}

std::string ConfigMain::GetCurrentAppID() {
    return kAppId;
}

void ConfigMain::RateApp() {
    engine::DeviceActions::current().openURL(kStoreLink + GetCurrentAppID());
}

void ConfigMain::OtherApp() {}

void ConfigMain::SetInt(std::string_view key, std::int32_t val) {
    engine::Settings::shared().setInt(key, val);
}

std::int32_t ConfigMain::GetInt(std::string_view key, std::int32_t defVal) {
    return engine::Settings::shared().getInt(key, defVal);
}

void ConfigMain::SetString(std::string_view key, std::string_view val) {
    engine::Settings::shared().setString(key, val);
}

std::string ConfigMain::GetString(std::string_view key, std::string_view defVal) {
    return engine::Settings::shared().getString(key, defVal);
}

void ConfigMain::SaveSettings() {
    engine::Settings::shared().save();
}

std::vector<GameSceneController>& ConfigMain::List_GameScene() {
    return list_GameScene;
}

// The match follows the language of the moment: an entry with langRuId 3 and langEnId 7 is found
// by 7 in English and by 3 in Russian.
std::string ConfigMain::GetGameSceneNameById(std::int32_t id) {
    for (const GameSceneController& entry : list_GameScene)
        if (entry.LangId() == id) return entry.sceneName;
    return "";
}

// The pointer leads into the live list, so adding or removing entries can leave it dangling; don't
// keep it across such changes.
GameSceneController* ConfigMain::GetLevelStructBySceneName(std::string_view sceneName) {
    for (GameSceneController& entry : list_GameScene)
        if (entry.sceneName == sceneName) return &entry;
    return nullptr;
}

void ConfigMain::ResetForNewRun() {
    // With the flag down, the next read loads the switches again, so the true values set below
    // last only until then.
    isInit = false;
    currentLanguage.clear();
    currentEnumLanguage = GAMES_LANGUAGES::none;
    list_GameScene.clear();
    isPlayMusic = true;
    isPlayVoice = true;
    isPlaySfx = true;
}
