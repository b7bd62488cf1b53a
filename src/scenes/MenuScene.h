// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Assembles the menu scene: the UI with its rounded font, a camera, and the
// three screens under one root canvas ("Menu") laid out against a 900 x 900
// square that fits any screen, from 1:2 portrait to 10:1:
//   Main     the toy's lettered title over a background picture (world planes
//            behind the UI that fit the screen and hide with it), a big
//            breathing Play button (it holds its breath while the menu
//            rests, MenuRest.h), a small Parents button
//   Lock     the gate in front of the parents' screen: a one-line hint, a sum
//            in words, the digits typed so far with OK beside them, ten digit
//            keys, a note for the pause after a wrong answer, Back
//   Parents  switches for music, voices and sound effects, the language,
//            "Rate the app" with a note under it, Back, and lines on how a
//            grown-up leaves, on what the session lets the toy hold, and on
//            what the toy is
// Every caption and the title follow the app's language at once (through
// the scene's Translations, when it has them), and a right-to-left language
// mirrors the rows and the corner buttons. Back on the parents' screen goes
// back and the language row moves the language on; the other controls get
// their actions from wireMenuControls
// (MenuControls.h) through the buttons returned here.

#include <array>
#include <string>

namespace engine {
class GameObject;
class Scene;
class UiText;
}  // namespace engine
class LanguageChoice;
class MenuButton;
class MenuNavigation;
class MenuRest;
class ScreenPicture;

// What buildMenuScene made, for the code that gives the controls their actions.
struct MenuScene {
    MenuNavigation* navigation = nullptr;  // none: nothing was built
    MenuRest* rest = nullptr;
    engine::GameObject* mainScreen = nullptr;
    engine::GameObject* parentsScreen = nullptr;
    engine::GameObject* lockScreen = nullptr;
    ScreenPicture* background = nullptr;  // the main screen's pictures
    ScreenPicture* title = nullptr;
    MenuButton* play = nullptr;
    MenuButton* parents = nullptr;
    MenuButton* musicSwitch = nullptr;
    MenuButton* voicesSwitch = nullptr;
    MenuButton* soundsSwitch = nullptr;
    MenuButton* languageRow = nullptr;
    LanguageChoice* languageChoice = nullptr;
    MenuButton* rate = nullptr;
    MenuButton* parentsBack = nullptr;
    engine::UiText* rateNote = nullptr;      // under "Rate the app"
    engine::UiText* keyboardNote = nullptr;  // what the session lets the toy hold
    MenuButton* lockBack = nullptr;
    std::array<MenuButton*, 10> keys{};  // the digit keys, by digit
    MenuButton* ok = nullptr;
    engine::UiText* question = nullptr;
    engine::UiText* entry = nullptr;
    engine::UiText* lockNote = nullptr;
};

// Builds the menu into `scene`, which must have its Input; its art is loaded
// and checked first. Nothing is built when the rounded font or one of the
// menu's shapes is missing: the result's navigation is then null, and `error`
// says which font is missing, while each missing shape has said so in an
// error line of its own. A picture that does not load is an error line, and
// the menu goes on without it.
MenuScene buildMenuScene(engine::Scene& scene, std::string& error);

// Loads the menu's font and shapes without building anything, for a start in
// play that will come to the menu: false, as buildMenuScene would fail.
bool checkMenuArt(std::string& error);
