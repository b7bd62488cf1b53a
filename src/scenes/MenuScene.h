#pragma once
// Assembles the menu scene: the UI with its rounded font, a camera, and the
// three screens under one root canvas ("Menu") laid out against a 900 x 900
// square that fits any screen, from 600 x 900 portrait to 3840 x 2160:
//   Main     the toy's lettered title over a background picture (world planes
//            behind the UI that fit the screen and hide with it), a big
//            breathing Play button (it holds its breath while the menu
//            rests, MenuRest.h), a small Parents button
//   Parents  switches for music, voices and sound effects, "Rate the app",
//            Back, and a line on how a grown-up leaves
//   Lock     the question, answer buttons 1 to 9, Back
// Every caption has an English and a Russian text, chosen by the device
// language; the title follows the app's language. Parents opens the parents'
// screen and its Back goes back; Play, the switches, "Rate the app", the
// answers and the lock's Back get their actions from wireMenuControls
// (MenuControls.h) through the buttons returned here.

#include <array>
#include <string>

namespace engine {
class GameObject;
class Scene;
class UiText;
}  // namespace engine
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
    MenuButton* rate = nullptr;
    MenuButton* parentsBack = nullptr;
    MenuButton* lockBack = nullptr;
    std::array<MenuButton*, 9> answers{};  // the buttons for 1 to 9
    engine::UiText* question = nullptr;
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
