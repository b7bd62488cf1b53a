// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the menu moves: the animations of its screens and of its buttons,
// shared by every screen and button that plays them.
//
// A screen fades and settles into place while its "isShown" parameter is
// true, and fades out, growing a little, while it is false. A button pops up
// in its intro ("ButtonStartAnim"), squashes while pressed (a press sets
// "isUp", a release "isDown", as MenuButton writes them) and springs back; a
// breathing button swings its width and height in opposite phase whenever it
// is at rest, except while the menu rests ("isResting", set by MenuRest): then
// it eases back into its own shape and holds it, and breathes again as soon
// as the rest ends.

#include <memory>

#include "engine/ui/AnimatorController.h"

inline constexpr const char* kScreenShownParameter = "isShown";
inline constexpr const char* kMenuRestingParameter = "isResting";

struct ButtonMotionDef {
    float pressedScale = 0.88f;  // x and y scale while pressed
    bool breathes = false;
};

std::shared_ptr<const engine::AnimatorController> screenAnimations();
std::shared_ptr<const engine::AnimatorController> buttonAnimations(const ButtonMotionDef& def);
