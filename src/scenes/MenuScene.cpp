// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/MenuScene.h"

#include <optional>
#include <string>
#include <utility>

#include "common/MenuShapes.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceActions.h"
#include "engine/render/Camera.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiSystem.h"
#include "scenes/MenuAnimations.h"
#include "scenes/MenuParts.h"
#include "scenes/MenuPictures.h"
#include "scenes/MenuRest.h"
#include "shell/LanguageChoice.h"
#include "shell/MenuButton.h"
#include "shell/MenuNavigation.h"

using engine::Color;
using engine::GameObject;
using engine::UiRectDef;
using engine::Vec2;
using namespace menu_colors;

namespace {

// The world behind the UI, in the play scene's units.
constexpr float kViewHalfHeight = 384;
// A caption's rectangle centred at `at` in the layout square.
UiRectDef centred(Vec2 at, Vec2 size) {
    return {.position = at, .size = size};
}

// The main screen's controls, and the place of its title picture: the
// screen above the Play button, in from the edges, and clear of Play by what
// its intro's overshoot and its breathing stay within. Both controls are
// ringed in ink, which stands out from the light pictures behind them.
GameObject& buildMain(MenuParts& parts, GameObject& screen, MenuScene& out) {
    const UiRectDef playRect{.position = {0, -50}, .size = {390, 390}};
    constexpr float kTitleInset = 30, kTitleClearance = 40;
    const float playTop = playRect.position.y + playRect.size.y / 2;
    GameObject& title =
        parts.element(screen, "Title",
                      {.anchorMin = {0, 0.5f},
                       .anchorMax = {1, 1},
                       .pivot = {0.5f, 1},
                       .position = {0, -kTitleInset},
                       .size = {-2 * kTitleInset, -(kTitleInset + playTop + kTitleClearance)}});

    GameObject& play = parts.element(screen, "Play", playRect);
    parts.disc(play, kInk);
    parts.disc(parts.element(play, "Ring", {.size = {366, 366}}), kOrange).setRaycastTarget(false);
    parts.disc(parts.element(play, "Face", {.size = {310, 310}}), kSun).setRaycastTarget(false);
    parts.icon(play, parts.art().play, {.position = {13, 0}, .size = {180, 180}});
    out.play = &parts.breathingButton(play);

    GameObject& parents = parts.element(screen, "Parents",
                                        {.anchorMin = {1, 0},
                                         .anchorMax = {1, 0},
                                         .pivot = {1, 0},
                                         .position = {-40, 40},
                                         .size = {290, 100}});
    parts.rounded(parents, kInk, 50);
    parts.caption(parents, "Caption", UiRectDef::stretch(),
                  translatableIn("main screen button", "Parents"), {.size = 40, .color = kWhite});
    parts.mirrorForRightToLeft(parents);
    out.parents = &parts.tapButton(parents);
    return title;
}

// Beside the Back button, on the top line of the layout square.
constexpr UiRectDef kBesideBack{.position = {80, menu_layout::kBackPlace.y}, .size = {740, 90}};

void buildParents(MenuParts& parts, GameObject& screen, MenuScene& out) {
    out.parentsBack = &parts.backButton(screen);
    parts.mirrorForRightToLeft(parts
                                   .caption(screen, "Title", kBesideBack,
                                            translatable("For parents"),
                                            {.size = 56, .color = kWhite})
                                   .gameObject());

    // A row: its label at the start, its control at the end.
    constexpr float kRowStep = 100;
    const auto row = [&](const char* name, Message label, float y,
                         float labelWidth) -> GameObject& {
        GameObject& r = parts.element(screen, name, centred({0, y}, {760, 90}));
        parts.rounded(r, kWhite, 45);
        parts.mirrorForRightToLeft(
            parts
                .caption(r, "Label",
                         {.anchorMin = {0, 0.5f},
                          .anchorMax = {0, 0.5f},
                          .pivot = {0, 0.5f},
                          .position = {40, 0},
                          .size = {labelWidth, 86}},
                         label, {.size = 38, .alignment = engine::TextAlignment::Left})
                .gameObject());
        return r;
    };
    struct Switch {
        const char* name;
        Message label;
        MenuButton** button;
    };
    const Switch switches[] = {
        {"Music", translatableIn("switch", "Music"), &out.musicSwitch},
        {"Voices", translatableIn("switch", "Voices"), &out.voicesSwitch},
        {"Sounds", translatableIn("switch", "Sound effects"), &out.soundsSwitch}};
    float y = 240;
    for (const Switch& s : switches) {
        GameObject& r = row(s.name, s.label, y, 520);
        y -= kRowStep;
        GameObject& track = parts.element(r, "Switch",
                                          {.anchorMin = {1, 0.5f},
                                           .anchorMax = {1, 0.5f},
                                           .pivot = {1, 0.5f},
                                           .position = {-24, 0},
                                           .size = {150, 76}});
        parts.rounded(track, kLeaf, 38).setRaycastTarget(false);
        parts.mirrorForRightToLeft(track);
        parts
            .disc(parts.element(track, "Knob",
                                {.anchorMin = {1, 0.5f},
                                 .anchorMax = {1, 0.5f},
                                 .pivot = {1, 0.5f},
                                 .position = {-8, 0},
                                 .size = {60, 60}}),
                  kWhite)
            .setRaycastTarget(false);
        *s.button = &parts.rowButton(r);
    }

    // The language: as the device, or the one a parent picks, named in its own words.
    GameObject& language = row("Language", translatableIn("parents' row", "Language"), y, 300);
    GameObject& value = parts.element(language, "Value",
                                      {.anchorMin = {1, 0.5f},
                                       .anchorMax = {1, 0.5f},
                                       .pivot = {1, 0.5f},
                                       .position = {-16, 0},
                                       .size = {380, 72}});
    parts.rounded(value, kInk, 36).setRaycastTarget(false);
    parts.mirrorForRightToLeft(value);
    auto& valueText =
        parts.note(value, "Text", centred({0, 0}, {360, 68}), {.size = 32, .color = kWhite});
    out.languageChoice =
        &language.addComponent<LanguageChoice>(LanguageChoiceDef{.value = &valueText});
    out.languageRow = &parts.rowButton(language);

    GameObject& rate = parts.element(screen, "Rate", centred({0, -160}, {560, 100}));
    parts.rounded(rate, kWhite, 50);
    parts.caption(rate, "Caption", UiRectDef::stretch(), translatable("Rate the app"),
                  {.size = 40});
    out.rate = &parts.tapButton(rate);
    // Without an app store (in a browser) there is nothing to rate the toy in.
    if (!engine::DeviceActions::current().hasAppStore()) rate.setActive(false);
    // Says so when nothing on this computer opens the app's page; empty until then.
    out.rateNote = &parts.note(screen, "RateNote", centred({0, -236}, {880, 50}),
                               {.size = 22, .color = kWhite});

    parts.caption(
        screen, "Leave", centred({0, -298}, {880, 70}),
        translatable("Hold Ctrl+Q or both top corners 3 s: play goes to the menu, the menu quits"),
        {.size = 20, .color = kWhite});
    // What the session lets the toy hold; the app fills it in.
    out.keyboardNote = &parts.note(screen, "Keyboard", centred({0, -373}, {880, 76}),
                                   {.size = 22, .color = kWhite});
    // What the toy is: its name, version and licence, at the foot of the screen.
    parts.caption(screen, "About", centred({0, -430}, {880, 36}),
                  translatable("Pebble Jar %s · free software under the GNU GPL 3 or later"),
                  {.size = 18, .color = kWhite}, PJ_VERSION);
}

void buildLock(MenuParts& parts, GameObject& screen, MenuScene& out) {
    out.lockBack = &parts.backButton(screen);
    parts.mirrorForRightToLeft(parts
                                   .caption(screen, "Hint", kBesideBack,
                                            translatable("For grown-ups: type the answer, then OK"),
                                            {.size = 28, .color = kWhite})
                                   .gameObject());
    // The question stands here in words once the lock asks one.
    out.question = &parts.note(screen, "Question", centred({0, 225}, {880, 150}),
                               {.size = 50, .color = kWhite});

    GameObject& entry = parts.element(screen, "Entry", centred({-90, 80}, {240, 100}));
    parts.rounded(entry, kWhite, 30).setRaycastTarget(false);
    out.entry = &parts.note(entry, "Digits", UiRectDef::stretch(), {.size = 64});
    GameObject& ok = parts.element(screen, "OK", centred({130, 80}, {160, 100}));
    parts.rounded(ok, kWhite, 50);
    parts.caption(ok, "Caption", UiRectDef::stretch(), translatableIn("confirm button", "OK"),
                  {.size = 48});
    out.ok = &parts.tapButton(ok);

    // Two rows of five; the lock shuffles which digit stands where.
    GameObject& keys = parts.element(screen, "Keys", centred({0, -135}, {740, 290}));
    constexpr float kStep = 150, kKeySide = 130;
    for (int digit = 0; digit < 10; ++digit) {
        const Vec2 at{static_cast<float>(digit % 5 - 2) * kStep,
                      digit < 5 ? kStep / 2 : -kStep / 2};
        GameObject& key =
            parts.element(keys, "Key" + std::to_string(digit), centred(at, {kKeySide, kKeySide}));
        parts.disc(key, kWhite);
        GameObject& label = parts.element(key, "Caption", UiRectDef::stretch());
        label
            .addComponent<engine::UiText>(
                engine::UiTextDef{.text = std::to_string(digit), .fontSize = 70, .color = kInk})
            .setRaycastTarget(false);
        out.keys[static_cast<std::size_t>(digit)] = &parts.tapButton(key);
    }

    out.lockNote =
        &parts.note(screen, "Note", centred({0, -345}, {880, 70}), {.size = 30, .color = kWhite});
}

// The menu's shapes; none when one is missing (each has said so in an error line).
std::optional<MenuArt> loadMenuArt() {
    MenuArt art{engine::Sprite::load(kMenuDiscImage), engine::Sprite::load(kMenuRoundedImage),
                engine::Sprite::load(kMenuPlayImage), engine::Sprite::load(kMenuBackImage)};
    if (!art.disc || !art.rounded || !art.play || !art.back) return std::nullopt;
    return art;
}

}  // namespace

bool checkMenuArt(std::string& error) {
    const bool font = engine::Font::find(engine::kRoundedUiFont, error) != nullptr;
    return loadMenuArt().has_value() && font;
}

MenuScene buildMenuScene(engine::Scene& scene, std::string& error) {
    auto font = engine::Font::find(engine::kRoundedUiFont, error);
    if (!font) return {};
    std::optional<MenuArt> art = loadMenuArt();
    if (!art) return {};

    auto* ui = scene.findService<engine::UiSystem>();
    if (!ui) ui = &scene.addService<engine::UiSystem>(scene);
    ui->setDefaultFont(std::move(font));

    GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.transform().setPosition({0, 0, -10});
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.setOrthographicSize(kViewHalfHeight);
    camera.setBackgroundColor(kSky);

    MenuParts parts(scene, std::move(*art));
    GameObject& root = scene.createObject("Menu");
    root.addComponent<engine::Canvas>(engine::CanvasDef{.referenceSize = menu_layout::kSquare});
    MenuScene out;
    // The main screen's backdrop is its pictures, in the world behind it.
    out.mainScreen = &parts.screen(root, "Main", 0, std::nullopt, true);
    out.parentsScreen = &parts.screen(root, "Parents", 1, kNight, false);
    out.lockScreen = &parts.screen(root, "Lock", 2, kDeepSea, false);
    GameObject& titleArea = buildMain(parts, *out.mainScreen, out);
    buildParents(parts, *out.parentsScreen, out);
    buildLock(parts, *out.lockScreen, out);
    // After the screens, so that the pictures follow their screen's animation in the same frame.
    const MenuPictures pictures = buildMenuPictures(scene, *out.mainScreen, titleArea);
    out.background = pictures.background;
    out.title = pictures.title;

    out.rest = &root.addComponent<MenuRest>(
        MenuRestDef{.breathing = {out.play->gameObject().getComponent<engine::Animator>()}});
    out.navigation = &root.addComponent<MenuNavigation>(
        MenuNavigationDef{.showParameter = kScreenShownParameter, .initialScreen = out.mainScreen});
    const engine::Ref<MenuNavigation> navigation(out.navigation);
    out.parentsBack->addClickHandler([navigation] {
        if (navigation) navigation->goBack();
    });
    const engine::Ref<LanguageChoice> choice(out.languageChoice);
    out.languageRow->addClickHandler([choice] {
        if (choice) choice->next();
    });
    return out;
}
