// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LocalizedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/ui/UiText.h"

using namespace menu_test;
using engine::SystemLanguage;

namespace {

// Checks which of its translations a LocalizedText picks and when it puts that text on screen.
// This helper builds the component on an object of its own, with no UiText unless one is passed.
// The first test therefore asks textFor() directly and needs no frame, while the second hands over
// a UiText and steps one.
LocalizedText& localized(Menus& menus, std::vector<Translation> translations,
                         UiText* text = nullptr) {
    return menus.scene.createObject("Caption").addComponent<LocalizedText>(
        LocalizedTextDef{.translations = std::move(translations), .text = text});
}

}  // namespace

TEST(LocalizedText, TheDeviceLanguageWinsThenTheLastDefaultThenNothing) {
    struct Case {
        const char* what;
        std::vector<Translation> translations;
        SystemLanguage device;
        std::string expected;
    };
    // English is the default language here. With two English entries, A then C, a German device
    // gets C, the last one, but an English device gets A, the first match. In the last case the
    // backslash and the n after it turn into one line break, while the real break and the lone
    // backslash at the end stay as they are.
    const Case cases[] = {
        {"Russian device",
         {{"A", SystemLanguage::English}, {"B", SystemLanguage::Russian}},
         SystemLanguage::Russian,
         "B"},
        {"German device falls back to English",
         {{"A", SystemLanguage::English}, {"B", SystemLanguage::Russian}},
         SystemLanguage::German,
         "A"},
        {"the last default-language entry serves another language",
         {{"A", SystemLanguage::English}, {"C", SystemLanguage::English}},
         SystemLanguage::German,
         "C"},
        {"the first entry in the device language wins",
         {{"A", SystemLanguage::English}, {"C", SystemLanguage::English}},
         SystemLanguage::English,
         "A"},
        {"neither the device nor the default language",
         {{"B", SystemLanguage::Russian}},
         SystemLanguage::German,
         ""},
        {"an escaped line break becomes one, a real one stays",
         {{"Rate\\nthe app\nnow \\", SystemLanguage::English}},
         SystemLanguage::English,
         "Rate\nthe app\nnow \\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Menus menus;
        EXPECT_EQ(localized(menus, c.translations).textFor(c.device), c.expected);
    }
}

TEST(LocalizedText, BeforeItsFirstFrameOnlyTheTextOfItsUiTextChanges) {
    Menus menus;
    GameObject& caption = menus.scene.createObject("Title", &menus.root.transform());
    // Size and alignment are set here so that the checks at the end can tell whether writing the
    // text disturbed them.
    auto& text = caption.addComponent<UiText>(
        UiTextDef{.text = "?", .fontSize = 70, .alignment = TextAlignment::Left});
    // Every device language ends up with the English text, whatever this machine says.
    localized(menus, {{"Pebble\\nJar", SystemLanguage::English}}, &text);
    // Building the component leaves the old text in place until a frame runs.
    EXPECT_EQ(text.text(), "?");
    menus.frames(1);
    EXPECT_EQ(text.text(), "Pebble\nJar");
    EXPECT_EQ(text.fontSize(), 70);
    EXPECT_EQ(text.alignment(), TextAlignment::Left);
}
