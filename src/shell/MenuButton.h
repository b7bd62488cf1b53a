// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A UI button of the menus, driven by its animator through four boolean
// parameters in place of the toolkit's pressed and highlighted looks, that
// reacts to the pointer only while its screen is the one in front of the
// scene's MenuNavigation. Its screen is the nearest object with a canvas
// from the button's parent up.
//
// The parameters the button's animations are authored against (names and
// values as the animation assets expect them):
//   a press        "isDown" false, "isUp" true
//   a release      "isDown" true,  "isUp" false
//   before the first frame it plays the state its normal look names and sets
//   "isButtonAnim" (that name is not "ButtonStartAnim") and "isButtonNormal"
//   (that name is not "Normal").
// A button whose normal look is "ButtonStartAnim" has an intro: it replays
// when its screen shows, and the "Normal" state plays when the screen hides.
//
// A press ends on every pointer-up, when the button's screen hides and when
// the button's object goes inactive, wherever the screen stands then. Only
// the release of a press that is still held clicks.

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class MenuButton : public engine::Button {
public:
    // The state that holds a button's intro, and the one at rest.
    static constexpr std::string_view kIntroState = "ButtonStartAnim";
    static constexpr std::string_view kNormalState = "Normal";

    // From `object` itself up the hierarchy, the first object that carries a
    // canvas; null when none does.
    static engine::GameObject* parentCanvas(engine::GameObject* object);
    // True when the button's screen is the one in front of the navigation.
    bool screenInFront() const;
    // The pointer went down on the button while its screen was in front and
    // the press has not ended.
    bool held() const { return held_; }

    // Its screen shows (true) or hides (false): the intro or the rest state
    // plays for a button with an intro; a hide ends a press.
    void setButtonActive(bool active);

    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void onPointerEnter(const engine::PointerEvent& e) override;
    void onPointerExit(const engine::PointerEvent& e) override;
    // Runs the click handlers, while the screen is in front, for a press that
    // began there and was held to the release.
    void onPointerClick(const engine::PointerEvent& e) override;
    void start() override;
    void onDisable() override;

private:
    void animateDown();
    void animateUp();
    // Ends a press under way, with the release's look.
    void endPress();

    bool held_ = false;
    bool releasing_ = false;  // the last pointer-up ended a held press
};
