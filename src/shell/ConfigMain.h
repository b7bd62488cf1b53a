#pragma once
// The app-wide configuration, all class-level: the three sound switches kept in
// the stored settings between runs, the current language, the app's store
// identifier with the store link for rating, and the scene entries.
//
// The switches are loaded once, lazily, on the first read of a switch or of
// the language; every setter writes through to the stored settings
// (engine::Settings::shared()) and flushes them at once. The language is never
// loaded: it is "" until a caller sets it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "shell/GameSceneController.h"

enum class GAMES_LANGUAGES : std::int32_t { none = 0, ru = 1, en = 2 };

class ConfigMain : public engine::Component {
public:
    // Loads the three switches from the stored settings, once; absent keys read as on.
    static void OnInit();

    static bool IsPlayMusic();
    static void IsPlayMusic(bool value);
    static bool IsPlayVoice();
    static void IsPlayVoice(bool value);
    static bool IsPlaySfx();
    static void IsPlaySfx(bool value);

    static const std::string& CurrentLanguage();
    static void CurrentLanguage(std::string value);
    // ru for exactly "ru" (case-sensitive, whole string), en for anything else; never none.
    static GAMES_LANGUAGES CurrentEnumLanguage();

    static std::string GetCurrentAppID();
    // Opens "market://details?id=" + GetCurrentAppID() through the device's open-URL.
    static void RateApp();
    static void OtherApp();

    // Store under `key` and flush at once.
    static void SetInt(std::string_view key, std::int32_t val);
    static std::int32_t GetInt(std::string_view key, std::int32_t defVal);
    static void SetString(std::string_view key, std::string_view val);
    static std::string GetString(std::string_view key, std::string_view defVal);
    static void SaveSettings();

    // The live list; it starts empty and nothing here adds to it.
    static std::vector<GameSceneController>& List_GameScene();
    // sceneName of the first entry whose LangId is `id`; "" when none.
    static std::string GetGameSceneNameById(std::int32_t id);
    // The first entry whose sceneName equals `sceneName` exactly; null when none.
    static GameSceneController* GetLevelStructBySceneName(std::string_view sceneName);

    // Puts every class-level field back to its initial value (a new run, as in
    // tests). The stored settings are not touched.
    static void ResetForNewRun();

private:
    static inline bool isInit = false;
    static inline std::string currentLanguage;
    static inline GAMES_LANGUAGES currentEnumLanguage = GAMES_LANGUAGES::none;
    static inline std::vector<GameSceneController> list_GameScene;
    static inline bool isPlayMusic = true;
    static inline bool isPlayVoice = true;
    static inline bool isPlaySfx = true;
};
