#pragma once
// What the menu's controls do, given to a menu that buildMenuScene made:
//   Play                 what the app gives as `play` (it goes to the play scene)
//   Music, Voices,       turn their stored setting over at once, the switch
//   Sound effects        showing it; music off fades the music out and on
//                        starts the menu's music again; voices and sound
//                        effects off refuse new requests; the Voices row
//                        shows only in a language with voice lines
//   Rate the app         opens the parental lock for rating the app
//   the answers, Back    answer the lock, or close it unanswered
// and the menu's music starts (the switch allowing).

#include <functional>

struct MenuScene;
class ParentalLock;

struct MenuControlsDef {
    std::function<void()> play{};
};

// The lock that wireMenuControls put on the lock screen; null for a menu that
// was not built.
ParentalLock* wireMenuControls(const MenuScene& menu, MenuControlsDef def);
