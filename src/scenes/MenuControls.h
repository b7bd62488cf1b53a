// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the menu's controls do, given to a menu that buildMenuScene made:
//   Play                 what the app gives as `play` (it goes to the play scene)
//   Parents              opens the parental lock, which guards the parents' screen
//   the keys, OK, Back   answer the lock, or leave it unanswered
//   Music, Voices,       turn their stored setting over at once, the switch
//   Sound effects        showing it; music off fades the music out and on
//                        starts the menu's music again; voices and sound
//                        effects off refuse new requests; the Voices row
//                        shows only in a language with voice lines
//   Rate the app         opens the app's page; when nothing on the device
//                        opens it, the line under the button says so for a
//                        few seconds
// and the menu's music starts (the switch allowing).

#include <functional>

#include "config/Message.h"

struct MenuScene;
class ParentalLock;

// The texts the controls put into the menu's notes and question.
namespace menu_notes {

// Translators: {0} and {1} are two numbers from two to nine, in words.
inline constexpr Message kQuestion = translatable("What is {0} plus {1}?");
inline constexpr Message kWrongAnswer =
    translatable("Not right. A new question comes in a moment.");
inline constexpr Message kNoSoftwareCentre =
    translatable("Nothing on this computer opens the app's page (no software centre)");
inline constexpr Message kKeyboard = translatable(
    "On this Wayland desktop the desktop decides whether Super, Alt+Tab and Alt+F4 "
    "reach the toy: stay near while a child plays");

}  // namespace menu_notes

struct MenuControlsDef {
    std::function<void()> play{};
};

// The lock that wireMenuControls put on the lock screen; null for a menu that
// was not built.
ParentalLock* wireMenuControls(const MenuScene& menu, MenuControlsDef def);
