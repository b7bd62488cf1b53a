// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/MenuParts.h"

#include <utility>

#include "common/MenuShapes.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "scenes/MenuAnimations.h"
#include "shell/Caption.h"
#include "shell/RightToLeftMirror.h"

using engine::Color;
using engine::GameObject;
using engine::UiRectDef;
using namespace menu_colors;
using namespace menu_layout;

// Builds the menu's screens out of scene objects: element() makes a child with its rectangle, and
// the other methods put images, texts, mirroring or a button on such an object and return a
// reference for the caller to keep or adjust. The scene is held by reference, so it must outlive
// this object. The four animation controllers are made once here, and the screens and buttons
// built later share them.
MenuParts::MenuParts(engine::Scene& scene, MenuArt art)
    : scene_(scene),
      art_(std::move(art)),
      screenMotion_(screenAnimations()),
      tapMotion_(buttonAnimations({})),
      rowMotion_(buttonAnimations({.pressedScale = 0.96f})),
      breathingMotion_(buttonAnimations({.pressedScale = 0.9f, .breathes = true})) {}

GameObject& MenuParts::element(GameObject& parent, std::string name, const UiRectDef& rect) {
    GameObject& o = scene_.createObject(std::move(name), &parent.transform());
    o.addComponent<engine::UiRect>(rect);
    return o;
}

engine::UiImage& MenuParts::disc(GameObject& o, Color color) {
    return o.addComponent<engine::UiImage>(art_.disc, color);
}

engine::UiImage& MenuParts::rounded(GameObject& o, Color color, float corner) {
    auto& image = o.addComponent<engine::UiImage>(art_.rounded, color);
    // The border belongs to the image, while the corner is in canvas units: a corner of 50 on a
    // button 100 high makes its ends half circles.
    image.setSlices({.border = kMenuRoundedBorder, .corner = corner});
    return image;
}

engine::UiImage& MenuParts::icon(GameObject& parent, const std::shared_ptr<engine::Sprite>& sprite,
                                 const UiRectDef& rect, Color color) {
    auto& image = element(parent, "Icon", rect).addComponent<engine::UiImage>(sprite, color);
    image.setRaycastTarget(false);
    return image;
}

engine::UiText& MenuParts::caption(GameObject& parent, std::string name, const UiRectDef& rect,
                                   Message message, const CaptionStyle& style,
                                   std::string argument) {
    GameObject& o = element(parent, std::move(name), rect);
    auto& text = o.addComponent<engine::UiText>(engine::UiTextDef{
        .fontSize = style.size, .alignment = style.alignment, .color = style.color});
    text.setRaycastTarget(false);
    // The text comes first because the Caption takes a pointer to it; the text itself is created
    // empty.
    o.addComponent<Caption>(
        CaptionDef{.message = message, .argument = std::move(argument), .text = &text});
    return text;
}

void MenuParts::mirrorForRightToLeft(GameObject& o, bool turnsOver) {
    // The rectangle and text are looked up now, so call this once both are on the object; a text
    // added later would not be mirrored.
    o.addComponent<RightToLeftMirror>(RightToLeftMirrorDef{.rect = o.getComponent<engine::UiRect>(),
                                                           .text = o.getComponent<engine::UiText>(),
                                                           .turnsOver = turnsOver});
}

// No Caption is added, so the code that keeps the returned reference must write the text, again
// after a change of language too.
engine::UiText& MenuParts::note(GameObject& parent, std::string name, const UiRectDef& rect,
                                const CaptionStyle& style) {
    auto& text =
        element(parent, std::move(name), rect)
            .addComponent<engine::UiText>(engine::UiTextDef{
                .fontSize = style.size, .alignment = style.alignment, .color = style.color});
    text.setRaycastTarget(false);
    return text;
}

MenuButton& MenuParts::button(GameObject& o,
                              const std::shared_ptr<const engine::AnimatorController>& motion) {
    o.addComponent<engine::Animator>(motion);
    auto& button = o.addComponent<MenuButton>();
    button.setAnimationTriggers({.normal = std::string(MenuButton::kIntroState)});
    return button;
}

MenuButton& MenuParts::tapButton(GameObject& o) {
    return button(o, tapMotion_);
}

// At a pressed scale of 0.96 a row 760 units wide narrows by about 30 units; the 0.9 of the
// breathing button would take 76.
MenuButton& MenuParts::rowButton(GameObject& o) {
    return button(o, rowMotion_);
}

MenuButton& MenuParts::breathingButton(GameObject& o) {
    return button(o, breathingMotion_);
}

MenuButton& MenuParts::backButton(GameObject& screen) {
    // With the 900 square this centres the button at (-370, 330), its outer edges 20 units inside
    // the square.
    GameObject& back =
        element(screen, "Back", {.position = kBackPlace, .size = {kBackSide, kBackSide}});
    disc(back, kWhite);
    // The arrow points back, which in a right-to-left language is to the right.
    mirrorForRightToLeft(icon(back, art_.back, {.size = {80, 80}}, kInk).gameObject(), true);
    // The button only changes sides; the arrow above is also turned over, since it alone points
    // somewhere.
    mirrorForRightToLeft(back);
    return tapButton(back);
}

GameObject& MenuParts::screen(GameObject& root, std::string name, int sortingOrder,
                              std::optional<Color> backdrop, bool shownFirst) {
    GameObject& s = element(root, std::move(name), UiRectDef::stretch());
    s.getComponent<engine::UiRect>()->setOpacity(shownFirst ? 1.0f : 0.0f);
    s.addComponent<engine::Canvas>(engine::CanvasDef{.sortingOrder = sortingOrder});
    if (backdrop) s.addComponent<engine::UiImage>(nullptr, *backdrop);
    // The parameter starts out agreeing with the opacity and the active state set here; keep all
    // three in step.
    s.addComponent<engine::Animator>(screenMotion_).setBool(kScreenShownParameter, shownFirst);
    s.setActive(shownFirst);
    return s;
}
