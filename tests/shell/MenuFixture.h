// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless menu: input, the UI on a 600 x 900 screen at one canvas unit per
// pixel, and a root canvas. Screens are stretched nested canvases that fade
// in and out in 0.1 s through "isShown" (those made active are on show);
// buttons are 100-unit squares whose
// animator states show what the button asked for.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "shell/MenuButton.h"
#include "shell/MenuNavigation.h"
#include "support/MouseFrames.h"

namespace menu_test {

using namespace engine;

inline std::shared_ptr<const AnimatorController> screenAnimations() {
    return std::make_shared<const AnimatorController>(AnimatorController{
        .states = {{.name = "Hidden", .time = 0.1f, .to = {.opacity = 0.0f}},
                   {.name = "Shown", .time = 0.1f, .to = {.opacity = 1.0f}}},
        .transitions = {{.from = "Hidden", .to = "Shown", .when = {{"isShown", true}}},
                        {.from = "Shown", .to = "Hidden", .when = {{"isShown", false}}}},
        .defaultState = "Hidden"});
}

// The intro and the rest state, and a state for each of the press's looks:
// "Down" when a press asks isUp, "Up" when a release asks isDown.
inline std::shared_ptr<const AnimatorController> buttonAnimations() {
    return std::make_shared<const AnimatorController>(AnimatorController{
        .states = {{.name = "ButtonStartAnim", .time = 0.1f, .from = {.scale = Vec2{0.5f, 0.5f}}},
                   {.name = "Normal"},
                   {.name = "Down"},
                   {.name = "Up"}},
        .transitions = {{.to = "Down", .when = {{"isUp", true}}},
                        {.from = "Down", .to = "Up", .when = {{"isDown", true}}}}});
}

class Menus {
public:
    Menus()
        : input(scene.addService<Input>()),
          ui(scene.addService<UiSystem>(scene)),
          root(scene.createObject("Menu")) {
        Screen::setSize(600, 900);
        root.addComponent<Canvas>();
    }
    ~Menus() { Screen::setSize(1280, 720); }

    struct ScreenDef {
        bool animator = true;
        bool canvas = true;
        bool active = true;
    };
    GameObject& screen(std::string name, ScreenDef def) {
        GameObject& s = scene.createObject(std::move(name), &root.transform());
        s.addComponent<UiRect>(UiRectDef::stretch());
        if (def.canvas) s.addComponent<Canvas>();
        if (def.animator)
            s.addComponent<Animator>(screenAnimations()).setBool("isShown", def.active);
        s.setActive(def.active);
        return s;
    }
    GameObject& screen(std::string name) { return screen(std::move(name), ScreenDef{}); }

    // A button centred at `at` (pixels from the bottom left) on `parent`.
    MenuButton& button(GameObject& parent, std::string name, Vec2 at,
                       std::string normalState = "ButtonStartAnim") {
        GameObject& b = scene.createObject(std::move(name), &parent.transform());
        b.addComponent<UiRect>(UiRectDef{
            .anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = at, .size = {100, 100}});
        b.addComponent<UiImage>();
        b.addComponent<Animator>(buttonAnimations());
        auto& button = b.addComponent<MenuButton>();
        button.setAnimationTriggers({.normal = std::move(normalState)});
        return button;
    }

    MenuNavigation& navigation(GameObject* initialScreen) {
        return root.addComponent<MenuNavigation>(
            MenuNavigationDef{.showParameter = "isShown", .initialScreen = initialScreen});
    }

    void mouse(Vec2 at, bool down = false, bool up = false) {
        mouseFrame(scene, input, kFrame, at, down, up);
    }
    void click(Vec2 at) { mouseClick(scene, input, kFrame, at); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(kFrame);
    }

    static constexpr float kFrame = 0.02f;

    Scene scene;
    Input& input;
    UiSystem& ui;
    GameObject& root;
};

inline const Animator& animatorOf(const Component& c) {
    return *c.gameObject().getComponent<Animator>();
}

}  // namespace menu_test
