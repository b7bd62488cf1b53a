// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's parts that follow the app's language at once: captions, the
// right-to-left mirror, the switches' knobs and the language row.

#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "config/AppConfig.h"
#include "config/Translations.h"
#include "engine/platform/Settings.h"
#include "shell/Caption.h"
#include "shell/LanguageChoice.h"
#include "shell/MenuSwitch.h"
#include "shell/RightToLeftMirror.h"
#include "support/TempDir.h"

using namespace menu_test;

namespace {

// Checks that the menu's parts take up a change of language, whether it is chosen or comes from
// the device. The constructor opens the settings on a temporary path before it adds AppConfig,
// then gives the config the catalog's languages and English as the device's. Each test hangs the
// component under test on a label below the menu's root, changes the language through config and
// reads the text, the rect or the stored settings back.
class LanguageFollowTest : public ::testing::Test {
protected:
    LanguageFollowTest() {
        Settings::open(settings.path());
        translations = &menus.scene.addService<Translations>(PJ_CATALOG_DIR);
        config = &menus.scene.addService<AppConfig>();
        config->setShippedLanguages(translations->languages());
        config->setDeviceLanguage("en");
    }
    // A text element pinned to its parent's left edge, 40 units in.
    GameObject& label(const std::string& text) {
        GameObject& o = menus.scene.createObject("Label", &menus.root.transform());
        o.addComponent<UiRect>(UiRectDef{.anchorMin = {0, 0.5f},
                                         .anchorMax = {0, 0.5f},
                                         .pivot = {0, 0.5f},
                                         .position = {40, 0},
                                         .size = {200, 50}});
        o.addComponent<UiText>(UiTextDef{.text = text, .alignment = TextAlignment::Left});
        return o;
    }
    // The frame belongs to the choice: the tests read the result right after this call, and a
    // caption writes its text in a frame, not when the config changes.
    void choose(const std::string& language) {
        config->setChosenLanguage(language);
        menus.frames(1);
    }

    // Declared before menus, so it is built first and destroyed last: the directory outlives the
    // scene and the services that live in it.
    TempDir settings;
    Menus menus;
    Translations* translations = nullptr;
    AppConfig* config = nullptr;
};

}  // namespace

TEST_F(LanguageFollowTest, ACaptionShowsItsMessageInTheLanguageInUseFromTheNextFrame) {
    GameObject& o = label("?");
    auto& text = *o.getComponent<UiText>();
    o.addComponent<Caption>(
        CaptionDef{.message = translatableIn("switch", "Music"), .text = &text});
    // Adding the component writes nothing yet; the first frame does.
    EXPECT_EQ(text.text(), "?");
    menus.frames(1);
    EXPECT_EQ(text.text(), "Music");
    // Only the first entry spells out std::pair, as the element type is deduced from it. The empty
    // language at the end takes the choice back, so the "en" set as the device's language in the
    // constructor decides.
    for (const auto& [language, said] :
         {std::pair{"de", "Musik"}, {"ar", "الموسيقى"}, {"zh_CN", "音乐"}, {"", "Music"}}) {
        choose(language);
        EXPECT_EQ(text.text(), said) << language;
    }
    // This works only because the loop ended on the empty choice; a language still chosen would
    // win over the device's.
    config->setDeviceLanguage("ru");
    menus.frames(1);
    EXPECT_EQ(text.text(), "Музыка") << "the device's language, with no choice";
}

TEST_F(LanguageFollowTest, RightToLeftMirrorsTheLayoutAndTheKnobAndBackAgain) {
    GameObject& o = label("Music");
    o.addComponent<RightToLeftMirror>(RightToLeftMirrorDef{
        .rect = o.getComponent<UiRect>(), .text = o.getComponent<UiText>(), .turnsOver = true});
    GameObject& track = menus.scene.createObject("Track", &menus.root.transform());
    track.addComponent<UiRect>(UiRectDef{.size = {150, 80}});
    GameObject& knob = menus.scene.createObject("Knob", &track.transform());
    auto& knobRect = knob.addComponent<UiRect>(UiRectDef{.size = {64, 64}});
    // read says on at all times and write drops its value, so a knob that changes sides can only
    // have followed the language.
    track.addComponent<MenuSwitch>(
        MenuSwitchDef{.knob = &knobRect, .read = [] { return true; }, .write = [](bool) {}});
    const auto& rect = *o.getComponent<UiRect>();
    const auto& text = *o.getComponent<UiText>();
    menus.frames(1);
    EXPECT_EQ(rect.anchorMin().x, 0);
    EXPECT_EQ(knobRect.anchorMin().x, 1) << "on: the knob at the right";

    // Mirroring x turns anchor and pivot 0 into 1 and position 40 into -40, so the label stands 40
    // units in from the right edge. The y anchor stays at 0.5.
    choose("ar");
    EXPECT_EQ(rect.anchorMin().x, 1);
    EXPECT_EQ(rect.anchorMax().x, 1);
    EXPECT_EQ(rect.pivot().x, 1);
    EXPECT_EQ(rect.position().x, -40);
    EXPECT_EQ(rect.scale().x, -1);
    EXPECT_EQ(rect.anchorMin().y, 0.5f);
    EXPECT_EQ(text.alignment(), TextAlignment::Right);
    EXPECT_EQ(knobRect.anchorMin().x, 0) << "on, right to left: the knob at the left";
    // 8 is half of what the 80-unit track has over the 64-unit knob, (80 - 64) / 2.
    EXPECT_EQ(knobRect.position().x, 8);

    // A left-to-right language has to bring back the very values the label was built with.
    choose("de");
    EXPECT_EQ(rect.anchorMin().x, 0);
    EXPECT_EQ(rect.position().x, 40);
    EXPECT_EQ(rect.scale().x, 1);
    EXPECT_EQ(text.alignment(), TextAlignment::Left);
    EXPECT_EQ(knobRect.anchorMin().x, 1);
}

TEST_F(LanguageFollowTest, TheLanguageRowGoesRoundTheShippedLanguagesNamedInTheirOwnWords) {
    GameObject& o = label("");
    auto& value = *o.getComponent<UiText>();
    auto& choice = o.addComponent<LanguageChoice>(LanguageChoiceDef{.value = &value});
    config->setDeviceLanguage("ru");
    menus.frames(1);
    EXPECT_EQ(value.text(), "Как на устройстве");
    std::vector<std::string> shown;
    // The walk starts with no choice, so step i lands on language i of the catalog. No frame runs
    // between next() and the checks: the call itself has to change both the config and the text.
    for (std::size_t i = 0; i < translations->languages().size(); ++i) {
        choice.next();
        shown.push_back(value.text());
        EXPECT_EQ(config->currentLanguage(), translations->languages()[i]);
    }
    // The list pins the catalog's order and size, so a language added to the catalog needs its own
    // name here too.
    EXPECT_EQ(shown, (std::vector<std::string>{"العربية", "Deutsch", "English", "Español",
                                               "Français", "Italiano", "日本語", "Polski",
                                               "Português", "Русский", "Українська", "简体中文"}));
    // A second Settings object on the same path reads what was stored, which shows that next()
    // saves the choice without any further call.
    EXPECT_EQ(Settings(settings.path()).getString("currentLanguage", ""), "zh_CN");
    // One step past the last language comes back to no choice, and the device's "ru" counts again.
    choice.next();
    EXPECT_EQ(config->chosenLanguage(), "");
    EXPECT_EQ(config->currentLanguage(), "ru");
    EXPECT_EQ(value.text(), "Как на устройстве");
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Settings(settings.path()).getInt("isLanguageChosen", -1), 0);
}
