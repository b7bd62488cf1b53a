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
#include "shell/SceneEntry.h"

enum class AppLanguage : std::int32_t { None = 0, Russian = 1, English = 2 };

class AppConfig : public engine::Component {
public:
    // Loads the three switches from the stored settings, once; absent keys read as on.
    static void loadSwitches();

    static bool isPlayMusic();
    static void setPlayMusic(bool value);
    static bool isPlayVoice();
    static void setPlayVoice(bool value);
    static bool isPlaySfx();
    static void setPlaySfx(bool value);

    static const std::string& currentLanguage();
    static void setCurrentLanguage(std::string value);
    // ru for exactly "ru" (case-sensitive, whole string), en for anything else; never none.
    static AppLanguage languageEnum();

    static std::string appId();
    // Opens "market://details?id=" + appId() through the device's open-URL.
    static void rateApp();
    static void otherApp();

    // Store under `key` and flush at once.
    static void setInt(std::string_view key, std::int32_t val);
    static std::int32_t getInt(std::string_view key, std::int32_t defVal);
    static void setString(std::string_view key, std::string_view val);
    static std::string getString(std::string_view key, std::string_view defVal);
    static void saveSettings();

    // The live list; it starts empty and nothing here adds to it.
    static std::vector<SceneEntry>& sceneEntries();
    // sceneName of the first entry whose langId is `id`; "" when none.
    static std::string sceneNameById(std::int32_t id);
    // The first entry whose sceneName equals `sceneName` exactly; null when none.
    static SceneEntry* sceneEntryByName(std::string_view sceneName);

    // Puts every class-level field back to its initial value (a new run, as in
    // tests). The stored settings are not touched.
    static void resetForNewRun();

private:
    static inline bool switchesLoaded_ = false;
    static inline std::string currentLanguage_;
    static inline AppLanguage languageEnum_ = AppLanguage::None;
    static inline std::vector<SceneEntry> sceneEntries_;
    static inline bool playMusic_ = true;
    static inline bool playVoice_ = true;
    static inline bool playSfx_ = true;
};
