// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "config/AppConfig.h"
#include "engine/platform/DeviceActions.h"
#include "engine/platform/LinkHandlers.h"
#include "engine/platform/Settings.h"
#include "support/TempDir.h"

using engine::Settings;

namespace {

// Tests the app's configuration against a real settings file in a temporary folder. Each test
// starts with an empty store, and restart() stands for closing and opening the app: what was
// written to the file comes back, what was only held in memory is gone. Some tests write through
// the shared store to prepare a state, then restart so that the configuration meets it as a stored
// one. Others open a second Settings on the same folder to see what has really reached the disk.
class AppConfigTest : public ::testing::Test {
protected:
    void SetUp() override { restart(); }

    // A new run of the app: the store reads its file again and the configuration starts over.
    void restart() {
        // The store is reopened before the new AppConfig is made, so the configuration starts from
        // what the file holds.
        Settings::open(dir.path());
        config = std::make_unique<AppConfig>();
    }

    // Declared before config, so it is destroyed after it and the folder outlasts the
    // configuration.
    TempDir dir;
    std::unique_ptr<AppConfig> config;
};

}  // namespace

TEST_F(AppConfigTest, FirstRunWithEmptyStorage) {
    EXPECT_TRUE(config->isPlayMusic());
    EXPECT_TRUE(config->isPlayVoice());
    EXPECT_TRUE(config->isPlaySfx());
    // With no device language set the code stays empty, and the enum falls back to English.
    EXPECT_EQ(config->currentLanguage(), "");
    EXPECT_EQ(config->languageEnum(), AppLanguage::English);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));  // reading writes nothing
}

TEST_F(AppConfigTest, AnyNonZeroStoredSwitchReadsAsOn) {
    struct Case {
        const char* key;
        int stored;
        bool on;
    };
    // The last case is the smallest int, written as a difference because 2147483648 does not fit
    // an int.
    const Case cases[] = {
        {"isPlayVoice", 0, false},           {"isPlayVoice", 7, true}, {"isPlayVoice", -1, true},
        {"isPlayMusic", 0, false},           {"isPlayMusic", 1, true}, {"isPlaySfx", 0, false},
        {"isPlaySfx", -2147483647 - 1, true}};
    for (const Case& c : cases) {
        Settings::shared().setInt(c.key, c.stored);
        restart();
        // All three switches are read in each case; the key then picks the one to compare.
        const bool music = config->isPlayMusic();
        const bool voice = config->isPlayVoice();
        const bool sfx = config->isPlaySfx();
        const std::string key = c.key;
        EXPECT_EQ(key == "isPlayMusic"   ? music
                  : key == "isPlayVoice" ? voice
                                         : sfx,
                  c.on)
            << c.key << " " << c.stored;
        // Turns the switch on again, so the next case does not inherit this one's 0.
        Settings::shared().setInt(c.key, 1);
    }
}

TEST_F(AppConfigTest, ASwitchSurvivesARestartAndTheOthersKeepTheirOwnValues) {
    // The 0 for music is stored behind the configuration's back; saving another switch later must
    // not replace it with the default.
    Settings::shared().setInt("isPlayMusic", 0);
    restart();
    config->setPlaySfx(false);
    restart();
    EXPECT_FALSE(config->isPlaySfx());
    EXPECT_FALSE(config->isPlayMusic());
    EXPECT_TRUE(config->isPlayVoice());
    // Setters store exactly 1 or 0.
    config->setPlayVoice(true);
    // A fresh Settings reads the file, so this proves that the setter wrote to disk. The default
    // -9 tells a missing key from a stored 0 or 1.
    EXPECT_EQ(Settings(dir.path()).getInt("isPlayVoice", -9), 1);
    EXPECT_EQ(Settings(dir.path()).getInt("isPlaySfx", -9), 0);
}

// The setters run before any getter here, so loading the stored switches late must not undo them.
TEST_F(AppConfigTest, ASwitchSetBeforeAnyReadKeepsItsValueAfterTheFirstLoad) {
    config->setPlayVoice(false);
    config->setPlayMusic(true);
    EXPECT_FALSE(config->isPlayVoice());
    EXPECT_TRUE(config->isPlayMusic());
}

TEST_F(AppConfigTest, OnlyExactlyRuIsRussian) {
    struct Case {
        const char* code;
        AppLanguage language;
    };
    // The comparison is exact: another case, a region or a trailing space already makes the enum
    // English, while currentLanguage() hands the code back unchanged.
    for (const Case c : {Case{"ru", AppLanguage::Russian}, Case{"RU", AppLanguage::English},
                         Case{"Ru", AppLanguage::English}, Case{"ru-RU", AppLanguage::English},
                         Case{"ru ", AppLanguage::English}, Case{"", AppLanguage::English},
                         Case{"en", AppLanguage::English}, Case{"de", AppLanguage::English}}) {
        config->setDeviceLanguage(c.code);
        EXPECT_EQ(config->currentLanguage(), c.code);
        EXPECT_EQ(config->languageEnum(), c.language) << c.code;
    }
}

TEST_F(AppConfigTest, TheDevicesLanguageIsUsedButNeverStored) {
    config->setDeviceLanguage("ru");
    EXPECT_EQ(config->currentLanguage(), "ru");
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));
}

TEST_F(AppConfigTest, AParentsChoiceWinsOverTheDeviceUntilSetBackAndIsKept) {
    const std::vector<std::string> shipped{"de", "en", "ru"};
    // The shipped list and the device's language are not stored, so they are set again after each
    // restart.
    config->setShippedLanguages(shipped);
    config->setDeviceLanguage("ru");
    config->setChosenLanguage("de");
    EXPECT_EQ(config->currentLanguage(), "de");
    EXPECT_EQ(Settings(dir.path()).getString("currentLanguage", ""), "de");

    restart();
    config->setShippedLanguages(shipped);
    config->setDeviceLanguage("en");
    EXPECT_EQ(config->chosenLanguage(), "de");
    EXPECT_EQ(config->currentLanguage(), "de") << "a new start keeps the parent's choice";

    // An empty code takes the choice back. The device's language then counts again, also after a
    // restart.
    config->setChosenLanguage("");
    EXPECT_EQ(config->currentLanguage(), "en");
    restart();
    config->setShippedLanguages(shipped);
    config->setDeviceLanguage("en");
    EXPECT_EQ(config->chosenLanguage(), "");
    EXPECT_EQ(config->currentLanguage(), "en");
}

TEST_F(AppConfigTest, OnlyAShippedChoiceCountsAndAnOldAutomaticValueIsNoChoice) {
    struct Case {
        const char* what;
        const char* stored;
        int chosenFlag;  // -1: no flag, as earlier versions wrote
        const char* inUse;
    };
    // The device asks for "ru" in each case, so "ru" in the last column means that the stored
    // value was passed over. Only a shipped code with the flag at 1 wins, as "de" does in the last
    // case.
    const Case cases[] = {
        {"an earlier version's automatic write", "en", -1, "ru"},
        {"a choice that was set back", "de", 0, "ru"},
        {"a language this build left out", "fr", 1, "ru"},
        {"a code that is no plain tag", "../de", 1, "ru"},
        {"a parent's choice", "de", 1, "de"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Deleting the file and reopening the store go together: without both, the value or flag
        // of the case before could remain, and the first case needs the flag to be absent.
        std::filesystem::remove(dir / "settings.json");
        Settings::open(dir.path());
        Settings::shared().setString("currentLanguage", c.stored);
        if (c.chosenFlag >= 0) Settings::shared().setInt("isLanguageChosen", c.chosenFlag);
        restart();
        config->setShippedLanguages({"de", "en", "ru"});
        config->setDeviceLanguage("ru");
        EXPECT_EQ(config->currentLanguage(), c.inUse);
    }
}

TEST_F(AppConfigTest, StoredSettingsByKeyFlushAtOnce) {
    EXPECT_EQ(config->getInt("level", 42), 42);
    EXPECT_EQ(config->getString("name", "none"), "none");
    config->setInt("level", 3);
    config->setString("name", "Pebble");
    // Opened before saveSettings() is called, so the setters alone must have written the values.
    const Settings fromDisk(dir.path());
    EXPECT_EQ(fromDisk.getInt("level", 0), 3);
    EXPECT_EQ(fromDisk.getString("name", ""), "Pebble");
    config->saveSettings();
    EXPECT_EQ(Settings(dir.path()).getInt("level", 0), 3);
}

TEST_F(AppConfigTest, SceneEntryLookups) {
    EXPECT_EQ(config->sceneNameById(0), "");
    EXPECT_EQ(config->sceneNameById(5), "");
    EXPECT_EQ(config->sceneEntryByName(""), nullptr);

    // The list is taken by reference, so the entries added here are the ones that the lookups
    // search.
    auto& list = config->sceneEntries();
    // The last two numbers are the Russian and the English id, in that order: "Sea" has 12 for
    // Russian and 21 for English.
    list.emplace_back("Garden", "bg_garden", "garden", 11, 21);
    list.emplace_back("Sea", "bg_sea", "sea", 12, 21);
    list.emplace_back("Sea again", "bg_sea2", "sea", 13, 23);
    EXPECT_FALSE(list[0].buttonImgName.has_value());

    config->setDeviceLanguage("en");
    EXPECT_EQ(config->sceneNameById(21), "garden");  // the earlier of two equal ids
    EXPECT_EQ(config->sceneNameById(23), "sea");
    // 11 is the garden's Russian id, and only ids of the current language are compared. For the
    // same reason 21 finds nothing once the language is Russian.
    EXPECT_EQ(config->sceneNameById(11), "");
    config->setDeviceLanguage("ru");
    EXPECT_EQ(list[1].langId(AppLanguage::Russian), 12);
    EXPECT_EQ(config->sceneNameById(12), "sea");
    EXPECT_EQ(config->sceneNameById(21), "");

    SceneEntry* sea = config->sceneEntryByName("sea");
    ASSERT_NE(sea, nullptr);
    EXPECT_EQ(sea->name, "Sea");
    EXPECT_EQ(sea->imgBg, "bg_sea");
    // The lookup goes by the third argument, "sea", and not by the title "Sea". Of the two entries
    // with that key the earlier one is returned.
    EXPECT_EQ(config->sceneEntryByName("Sea"), nullptr);
}

TEST_F(AppConfigTest, OnTheDesktopTheStoreLinkOpensThePageThatTheMetainfoDescribes) {
    auto& device =
        engine::DeviceActions::install(std::make_unique<engine::RecordingDeviceActions>());
    config->rateApp();
    ASSERT_EQ(device.openedURLs().size(), 1u);
    std::ifstream in(PJ_METAINFO);
    const std::string metainfo{std::istreambuf_iterator<char>(in), {}};
    const std::size_t from = metainfo.find("<id>"), to = metainfo.find("</id>");
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    // The 4 is the length of "<id>", so the substring is just the text between the tags. The link
    // for the desktop must name that same id.
    EXPECT_EQ(engine::desktopLink(device.openedURLs()[0]),
              "appstream://" + metainfo.substr(from + 4, to - from - 4));
}

TEST_F(AppConfigTest, RateAppOpensTheStorePageAndOtherAppNothing) {
    auto& device =
        engine::DeviceActions::install(std::make_unique<engine::RecordingDeviceActions>());
    EXPECT_EQ(AppConfig::appId(), "com.lumowick.pebblejar");
    config->rateApp();
    config->otherApp();
    // The list holds a single link although both calls were made, so otherApp() opened nothing.
    EXPECT_EQ(device.openedURLs(),
              std::vector<std::string>{"market://details?id=com.lumowick.pebblejar"});
    EXPECT_EQ(device.vibrations(), 0);
}
