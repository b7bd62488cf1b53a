/*
 * Runs ConfigMain's static functions against a settings store in a temporary directory. Calling
 * restart() stands for quitting the app and starting it again: it reopens the store and clears the
 * class-level state, so a value that survives came from disk and one that is lost lived only in
 * memory. Where a test has to know what was really written, it builds a second Settings over the
 * same directory and reads from that instead of the shared store.
 */
#include <gtest/gtest.h>

#include "engine/platform/DeviceActions.h"
#include "engine/platform/Settings.h"
#include "shell/ConfigMain.h"
#include "support/TempDir.h"

using engine::Settings;

namespace {

class ConfigMainTest : public ::testing::Test {
protected:
    void SetUp() override { restart(); }
    // Static state outlives a test within one process, so it is cleared here as well as in
    // SetUp(), leaving nothing for tests outside this fixture.
    void TearDown() override { ConfigMain::ResetForNewRun(); }

    // A new run of the app: the store reads its file again and the class-level state starts over.
    void restart() {
        // The store is opened before the reset, so whatever ConfigMain loads afterwards comes from
        // this directory.
        Settings::open(dir.path());
        ConfigMain::ResetForNewRun();
    }

    // Built before SetUp() and destroyed after TearDown(), so the directory exists for as long as
    // the store is used.
    TempDir dir;
};

}  // namespace

TEST_F(ConfigMainTest, FirstRunWithEmptyStorage) {
    EXPECT_TRUE(ConfigMain::IsPlayMusic());
    EXPECT_TRUE(ConfigMain::IsPlayVoice());
    EXPECT_TRUE(ConfigMain::IsPlaySfx());
    // With no language chosen the code is an empty string, while the enum form still gives a
    // usable value, en.
    EXPECT_EQ(ConfigMain::CurrentLanguage(), "");
    EXPECT_EQ(ConfigMain::CurrentEnumLanguage(), GAMES_LANGUAGES::en);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));  // reading writes nothing
}

TEST_F(ConfigMainTest, AnyNonZeroStoredSwitchReadsAsOn) {
    struct Case {
        const char* key;
        int stored;
        bool on;
    };
    // The last value is the smallest 32-bit int. It is written as a subtraction because 2147483648
    // does not fit an int before the minus applies.
    const Case cases[] = {
        {"isPlayVoice", 0, false},           {"isPlayVoice", 7, true}, {"isPlayVoice", -1, true},
        {"isPlayMusic", 0, false},           {"isPlayMusic", 1, true}, {"isPlaySfx", 0, false},
        {"isPlaySfx", -2147483647 - 1, true}};
    for (const Case& c : cases) {
        // Writes the raw number past ConfigMain's setters, which store only 1 or 0. The restart
        // then makes the next getter load it.
        Settings::shared().setInt(c.key, c.stored);
        restart();
        const bool music = ConfigMain::IsPlayMusic();
        const bool voice = ConfigMain::IsPlayVoice();
        const bool sfx = ConfigMain::IsPlaySfx();
        const std::string key = c.key;
        EXPECT_EQ(key == "isPlayMusic"   ? music
                  : key == "isPlayVoice" ? voice
                                         : sfx,
                  c.on)
            << c.key << " " << c.stored;
        // All cases share one store, so the switch is turned on again before the next one.
        Settings::shared().setInt(c.key, 1);
    }
}

TEST_F(ConfigMainTest, ASwitchSurvivesARestartAndTheOthersKeepTheirOwnValues) {
    // Music is off only on disk when the sfx setter runs as the first call of a new run. A setter
    // that wrote out all switches without loading them first would turn music back on.
    Settings::shared().setInt("isPlayMusic", 0);
    restart();
    ConfigMain::IsPlaySfx(false);
    restart();
    EXPECT_FALSE(ConfigMain::IsPlaySfx());
    EXPECT_FALSE(ConfigMain::IsPlayMusic());
    EXPECT_TRUE(ConfigMain::IsPlayVoice());
    // Setters store exactly 1 or 0.
    ConfigMain::IsPlayVoice(true);
    // No setter writes -9, so a missing key shows up as -9 and cannot pass for a stored switch.
    EXPECT_EQ(Settings(dir.path()).getInt("isPlayVoice", -9), 1);
    EXPECT_EQ(Settings(dir.path()).getInt("isPlaySfx", -9), 0);
}

TEST_F(ConfigMainTest, ASwitchSetBeforeAnyReadKeepsItsValueAfterTheFirstLoad) {
    // No getter has run yet, so the read below may trigger the first load. That load must not
    // replace this false with the default, which is on.
    ConfigMain::IsPlayVoice(false);
    ConfigMain::IsPlayMusic(true);
    EXPECT_FALSE(ConfigMain::IsPlayVoice());
    EXPECT_TRUE(ConfigMain::IsPlayMusic());
}

TEST_F(ConfigMainTest, OnlyExactlyRuIsRussian) {
    struct Case {
        const char* code;
        GAMES_LANGUAGES language;
    };
    // The comparison is exact, so a different case, a region suffix or a trailing space gives en.
    // The code itself is kept unchanged: after "ru-RU" the string form returns "ru-RU" while the
    // enum is en.
    for (const Case c : {Case{"ru", GAMES_LANGUAGES::ru}, Case{"RU", GAMES_LANGUAGES::en},
                         Case{"Ru", GAMES_LANGUAGES::en}, Case{"ru-RU", GAMES_LANGUAGES::en},
                         Case{"ru ", GAMES_LANGUAGES::en}, Case{"", GAMES_LANGUAGES::en},
                         Case{"en", GAMES_LANGUAGES::en}, Case{"de", GAMES_LANGUAGES::en}}) {
        ConfigMain::CurrentLanguage(c.code);
        EXPECT_EQ(ConfigMain::CurrentLanguage(), c.code);
        EXPECT_EQ(ConfigMain::CurrentEnumLanguage(), c.language) << c.code;
    }
}

TEST_F(ConfigMainTest, TheLanguageIsStoredButNotRestored) {
    ConfigMain::CurrentLanguage("ru");
    EXPECT_EQ(Settings(dir.path()).getString("currentLanguage", ""), "ru");
    restart();
    // A new run does not load the stored language. Code that wants the last choice has to read the
    // key, as the next line does, and set it again.
    EXPECT_EQ(ConfigMain::CurrentLanguage(), "");
    EXPECT_EQ(ConfigMain::GetString("currentLanguage", "none"), "ru");
}

TEST_F(ConfigMainTest, StoredSettingsByKeyFlushAtOnce) {
    EXPECT_EQ(ConfigMain::GetInt("level", 42), 42);
    EXPECT_EQ(ConfigMain::GetString("name", "none"), "none");
    ConfigMain::SetInt("level", 3);
    ConfigMain::SetString("name", "Pebble");
    // This store is read before SaveSettings() is called, so the values can only have reached the
    // disk through the setters.
    const Settings fromDisk(dir.path());
    EXPECT_EQ(fromDisk.getInt("level", 0), 3);
    EXPECT_EQ(fromDisk.getString("name", ""), "Pebble");
    ConfigMain::SaveSettings();
    EXPECT_EQ(Settings(dir.path()).getInt("level", 0), 3);
}

TEST_F(ConfigMainTest, SceneEntryLookups) {
    EXPECT_EQ(ConfigMain::GetGameSceneNameById(0), "");
    EXPECT_EQ(ConfigMain::GetGameSceneNameById(5), "");
    EXPECT_EQ(ConfigMain::GetLevelStructBySceneName(""), nullptr);

    // The list comes back by reference, so entries added here are the ones the lookups search. Of
    // the two ids, the first applies in Russian and the second in English: garden is 11 in ru and
    // 21 in en.
    auto& list = ConfigMain::List_GameScene();
    list.emplace_back("Garden", "bg_garden", "garden", 11, 21);
    list.emplace_back("Sea", "bg_sea", "sea", 12, 21);
    list.emplace_back("Sea again", "bg_sea2", "sea", 13, 23);
    EXPECT_FALSE(list[0].buttonImgName.has_value());

    ConfigMain::CurrentLanguage("en");
    EXPECT_EQ(ConfigMain::GetGameSceneNameById(21), "garden");  // the earlier of two equal ids
    EXPECT_EQ(ConfigMain::GetGameSceneNameById(23), "sea");
    // 11 belongs to garden only in Russian, so it finds nothing while the language is en.
    EXPECT_EQ(ConfigMain::GetGameSceneNameById(11), "");
    // The language is consulted at each lookup, so switching it needs no rebuilding of the list:
    // the first sea entry now answers to 12 and no longer to 21.
    ConfigMain::CurrentLanguage("ru");
    EXPECT_EQ(list[1].LangId(), 12);
    EXPECT_EQ(ConfigMain::GetGameSceneNameById(12), "sea");
    EXPECT_EQ(ConfigMain::GetGameSceneNameById(21), "");

    // Two entries share this scene name and the one added first is returned. The display name
    // "Sea" is not searched.
    GameSceneController* sea = ConfigMain::GetLevelStructBySceneName("sea");
    ASSERT_NE(sea, nullptr);
    EXPECT_EQ(sea->Name(), "Sea");
    EXPECT_EQ(sea->ImgBg(), "bg_sea");
    EXPECT_EQ(ConfigMain::GetLevelStructBySceneName("Sea"), nullptr);
}

TEST_F(ConfigMainTest, RateAppOpensTheStorePageAndOtherAppNothing) {
    // The recorder takes the place of the device, so the store link is noted and can be compared.
    auto& device =
        engine::DeviceActions::install(std::make_unique<engine::RecordingDeviceActions>());
    EXPECT_EQ(ConfigMain::GetCurrentAppID(), "com.lumowick.pebblejar");
    ConfigMain::RateApp();
    ConfigMain::OtherApp();
    EXPECT_EQ(device.openedURLs(),
              std::vector<std::string>{"market://details?id=com.lumowick.pebblejar"});
    EXPECT_EQ(device.vibrations(), 0);
}
