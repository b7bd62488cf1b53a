// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pieces the menu's screens are made of, in one bright palette: elements
// laid out by their rectangles, discs and rounded (nine-sliced) shapes from
// the menu's white images tinted, captions in the app's language, buttons
// with their animations, screens with their backdrops, and the Back button.

#include <memory>
#include <optional>
#include <string>

#include "config/Message.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AnimatorController.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "shell/MenuButton.h"

// The menu's palette. The parents' and the lock's screens are dark, their
// controls white with ink captions, so that every caption stands out at
// 4.5:1 or more and every control at 3:1 or more against what lies behind it.
namespace menu_colors {

inline constexpr engine::Color kSky{0.52f, 0.82f, 1.0f};
inline constexpr engine::Color kNight{0.27f, 0.2f, 0.5f};   // the parents' backdrop
inline constexpr engine::Color kDeepSea{0.0f, 0.3f, 0.3f};  // the lock's backdrop
inline constexpr engine::Color kSun{1.0f, 0.8f, 0.2f};
inline constexpr engine::Color kOrange{1.0f, 0.55f, 0.18f};
inline constexpr engine::Color kLeaf{0.13f, 0.5f, 0.2f};   // a switch that is on
inline constexpr engine::Color kStone{0.42f, 0.4f, 0.5f};  // a switch that is off
inline constexpr engine::Color kInk{0.24f, 0.2f, 0.38f};
inline constexpr engine::Color kWhite = engine::Color::white();

}  // namespace menu_colors

// Every screen is laid out in this square of canvas units, centred, which
// fits any screen; only what is pinned to a corner or an edge reaches further
// out. The Back button stands in its top left corner.
namespace menu_layout {

inline constexpr engine::Vec2 kSquare{900, 900};
inline constexpr float kBackSide = 120;
inline constexpr float kBackInset = 20;
inline constexpr engine::Vec2 kBackPlace{-kSquare.x / 2 + kBackInset + kBackSide / 2,
                                         kSquare.y / 2 - kBackInset - kBackSide / 2};

}  // namespace menu_layout

struct CaptionStyle {
    float size = 44;
    engine::Color color = menu_colors::kInk;
    engine::TextAlignment alignment = engine::TextAlignment::Center;
};

struct MenuArt {
    std::shared_ptr<engine::Sprite> disc, rounded, play, back;
};

class MenuParts {
public:
    MenuParts(engine::Scene& scene, MenuArt art);

    const MenuArt& art() const { return art_; }

    // An element named `name` under `parent`, placed by `rect`.
    engine::GameObject& element(engine::GameObject& parent, std::string name,
                                const engine::UiRectDef& rect);
    // The disc image on `o`, tinted.
    engine::UiImage& disc(engine::GameObject& o, engine::Color color);
    // The rounded image on `o`, tinted, its corners `corner` canvas units round.
    engine::UiImage& rounded(engine::GameObject& o, engine::Color color, float corner);
    // An icon under `parent`, tinted, that lets presses through to it.
    engine::UiImage& icon(engine::GameObject& parent, const std::shared_ptr<engine::Sprite>& sprite,
                          const engine::UiRectDef& rect, engine::Color color = menu_colors::kWhite);
    // A caption that shows `message` in the app's language and follows it,
    // with `argument` in place of its "%s".
    engine::UiText& caption(engine::GameObject& parent, std::string name,
                            const engine::UiRectDef& rect, Message message,
                            const CaptionStyle& style = {}, std::string argument = {});
    // Lays `o` out mirrored while the app's language is written right to left
    // (its text aligned to the other side; a picture that points turned over).
    void mirrorForRightToLeft(engine::GameObject& o, bool turnsOver = false);
    // A text the code fills in (a note, the lock's question), empty until then.
    engine::UiText& note(engine::GameObject& parent, std::string name,
                         const engine::UiRectDef& rect, const CaptionStyle& style);

    // Makes `o` (which draws something that takes the pointer) a button with
    // an intro that pops up, squashes while pressed and springs back; a
    // breathing one breathes while at rest, a row squashes less.
    MenuButton& tapButton(engine::GameObject& o);
    MenuButton& rowButton(engine::GameObject& o);
    MenuButton& breathingButton(engine::GameObject& o);
    // A round white Back button in the top left corner of the layout square,
    // which every screen shape shows whole, so that nothing else covers it.
    MenuButton& backButton(engine::GameObject& screen);

    // A screen over the whole canvas with its own backdrop, or none for a
    // screen with pictures in the world behind it; the one shown first is
    // active and opaque, the others wait inactive and clear.
    engine::GameObject& screen(engine::GameObject& root, std::string name, int sortingOrder,
                               std::optional<engine::Color> backdrop, bool shownFirst);

private:
    MenuButton& button(engine::GameObject& o,
                       const std::shared_ptr<const engine::AnimatorController>& motion);

    engine::Scene& scene_;
    MenuArt art_;
    std::shared_ptr<const engine::AnimatorController> screenMotion_, tapMotion_, rowMotion_,
        breathingMotion_;
};
