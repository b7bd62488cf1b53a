#include "scenes/MenuScene.h"

#include <optional>
#include <string>
#include <utility>

#include "common/MenuShapes.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiSystem.h"
#include "scenes/MenuAnimations.h"
#include "scenes/MenuParts.h"
#include "scenes/MenuPictures.h"
#include "scenes/MenuRest.h"
#include "shell/MenuButton.h"
#include "shell/MenuNavigation.h"

using engine::Color;
using engine::GameObject;
using engine::UiRectDef;
using engine::Vec2;
using namespace menu_colors;

namespace {

// Every screen is laid out in this square of canvas units, centred; only
// what is pinned to a corner or an edge reaches further out.
constexpr Vec2 kLayoutSquare{900, 900};
// The world behind the UI, in the play scene's units.
constexpr float kViewHalfHeight = 384;

// The main screen's controls, and the place of its title picture: the
// screen above the Play button, in from the edges, and clear of Play by what
// its intro's overshoot and its breathing stay within.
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
    parts.disc(play, kOrange);
    parts.disc(parts.element(play, "Face", {.size = {326, 326}}), kSun).setRaycastTarget(false);
    parts.icon(play, parts.art().play, {.position = {13, 0}, .size = {186, 186}});
    out.play = &parts.breathingButton(play);

    GameObject& parents = parts.element(screen, "Parents",
                                        {.anchorMin = {1, 0},
                                         .anchorMax = {1, 0},
                                         .pivot = {1, 0},
                                         .position = {-40, 40},
                                         .size = {290, 100}});
    parts.rounded(parents, kWhite, 50);
    parts.caption(parents, "Caption", UiRectDef::stretch(), {"Parents", "Родителям"}, {.size = 40});
    out.parents = &parts.tapButton(parents);
    return title;
}

void buildParents(MenuParts& parts, GameObject& screen, MenuScene& out) {
    parts.bubble(
        screen,
        {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .position = {-60, -80}, .size = {360, 360}},
        {1, 1, 1, 0.3f});
    parts.bubble(
        screen,
        {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {40, 60}, .size = {300, 300}},
        {kPink.r, kPink.g, kPink.b, 0.3f});
    out.parentsBack = &parts.backButton(screen, kPurple);

    GameObject& panel = parts.element(screen, "Panel", {.size = {800, 700}});
    parts.rounded(panel, kWhite, 60);
    const UiRectDef top{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}};
    UiRectDef title = top;
    title.position = {0, -40};
    title.size = {720, 90};
    parts.caption(panel, "Title", title, {"For parents", "Для родителей"},
                  {.size = 60, .color = kPurple});

    struct Row {
        const char* name;
        CaptionWords label;
        MenuButton** button;
    };
    const Row rows[] = {{"Music", {"Music", "Музыка"}, &out.musicSwitch},
                        {"Voices", {"Voices", "Голоса"}, &out.voicesSwitch},
                        {"Sounds", {"Sound effects", "Звуковые эффекты"}, &out.soundsSwitch}};
    float y = -150;
    for (const Row& r : rows) {
        UiRectDef at = top;
        at.position = {0, y};
        at.size = {720, 100};
        y -= 120;
        GameObject& row = parts.element(panel, r.name, at);
        parts.rounded(row, kRow, 50);
        parts.caption(row, "Label",
                      {.anchorMin = {0, 0.5f},
                       .anchorMax = {0, 0.5f},
                       .pivot = {0, 0.5f},
                       .position = {40, 0},
                       .size = {490, 90}},
                      r.label, {.size = 40, .alignment = engine::TextAlignment::Left});
        GameObject& track = parts.element(row, "Switch",
                                          {.anchorMin = {1, 0.5f},
                                           .anchorMax = {1, 0.5f},
                                           .pivot = {1, 0.5f},
                                           .position = {-30, 0},
                                           .size = {150, 80}});
        parts.rounded(track, kGrass, 40).setRaycastTarget(false);
        parts
            .disc(parts.element(track, "Knob",
                                {.anchorMin = {1, 0.5f},
                                 .anchorMax = {1, 0.5f},
                                 .pivot = {1, 0.5f},
                                 .position = {-8, 0},
                                 .size = {64, 64}}),
                  kWhite)
            .setRaycastTarget(false);
        *r.button = &parts.rowButton(row);
    }

    GameObject& rate = parts.element(panel, "Rate",
                                     {.anchorMin = {0.5f, 0},
                                      .anchorMax = {0.5f, 0},
                                      .pivot = {0.5f, 0},
                                      .position = {0, 40},
                                      .size = {600, 110}});
    parts.rounded(rate, kPink, 55);
    parts.caption(rate, "Caption", UiRectDef::stretch(), {"Rate the app", "Оценить приложение"},
                  {.size = 42, .color = kWhite});
    out.rate = &parts.tapButton(rate);

    // How a grown-up leaves, in one line under the panel.
    parts.caption(panel, "Leave",
                  {.anchorMin = {0.5f, 0},
                   .anchorMax = {0.5f, 0},
                   .pivot = {0.5f, 1},
                   .position = {0, -16},
                   .size = {880, 44}},
                  {"Hold Ctrl+Q or both top corners 3 s: play goes to the menu, the menu quits",
                   "Держите Ctrl+Q или оба верхних угла 3 с: из игры — в меню, из меню — выход"},
                  {.size = 20});
    // What the toy is: its name, version and licence, under that line.
    parts.caption(panel, "About",
                  {.anchorMin = {0.5f, 0},
                   .anchorMax = {0.5f, 0},
                   .pivot = {0.5f, 1},
                   .position = {0, -62},
                   .size = {880, 36}},
                  {"Pebble Jar " PJ_VERSION " · free software under the GNU GPL 3 or later",
                   "Pebble Jar " PJ_VERSION " · свободная программа, лицензия GNU GPL 3 или новее"},
                  {.size = 18});
}

void buildLock(MenuParts& parts, GameObject& screen, MenuScene& out) {
    parts.bubble(
        screen,
        {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .position = {100, -260}, .size = {320, 320}},
        {1, 1, 1, 0.3f});
    parts.bubble(
        screen,
        {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-40, 80}, .size = {360, 360}},
        {kSun.r, kSun.g, kSun.b, 0.35f});
    out.lockBack = &parts.backButton(screen, kTeal);

    GameObject& panel = parts.element(screen, "Panel", {.size = {800, 820}});
    parts.rounded(panel, kWhite, 60);
    const UiRectDef top{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}};
    UiRectDef hint = top;
    hint.position = {0, -40};
    hint.size = {720, 70};
    parts.caption(panel, "Hint", hint,
                  {"For grown-ups: tap the answer", "Для взрослых: выберите ответ"}, {.size = 38});
    // The question stands here until the lock puts up a sum.
    UiRectDef question = top;
    question.position = {0, -120};
    question.size = {720, 120};
    GameObject& q = parts.element(panel, "Question", question);
    out.question = &q.addComponent<engine::UiText>(
        engine::UiTextDef{.text = "?+?=", .fontSize = 96, .color = kTeal});
    out.question->setRaycastTarget(false);

    GameObject& grid = parts.element(panel, "Answers",
                                     {.anchorMin = {0.5f, 0},
                                      .anchorMax = {0.5f, 0},
                                      .pivot = {0.5f, 0},
                                      .position = {0, 40},
                                      .size = {480, 480}});
    const Color colors[] = {kSun, kOrange, kPink, kPurple, kBlue, kTeal, kGrass};
    constexpr float kStep = 170;  // 140-unit buttons, 30 apart
    for (int i = 0; i < 9; ++i) {
        const std::string digit = std::to_string(i + 1);
        const Vec2 at{static_cast<float>(i % 3 - 1) * kStep, static_cast<float>(1 - i / 3) * kStep};
        GameObject& answer =
            parts.element(grid, "Answer" + digit, {.position = at, .size = {140, 140}});
        parts.disc(answer, colors[i % 7]);
        GameObject& label = parts.element(answer, "Caption", UiRectDef::stretch());
        label
            .addComponent<engine::UiText>(
                engine::UiTextDef{.text = digit, .fontSize = 72, .color = kWhite})
            .setRaycastTarget(false);
        out.answers[static_cast<std::size_t>(i)] = &parts.tapButton(answer);
    }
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
    root.addComponent<engine::Canvas>(engine::CanvasDef{.referenceSize = kLayoutSquare});
    MenuScene out;
    // The main screen's backdrop is its pictures, in the world behind it.
    out.mainScreen = &parts.screen(root, "Main", 0, std::nullopt, true);
    out.parentsScreen = &parts.screen(root, "Parents", 1, kLavender, false);
    out.lockScreen = &parts.screen(root, "Lock", 2, kMint, false);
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
    const engine::Ref<GameObject> parents(out.parentsScreen);
    out.parents->addClickHandler([navigation, parents] {
        if (navigation) navigation->goToMenu(parents.get());
    });
    out.parentsBack->addClickHandler([navigation] {
        if (navigation) navigation->goBack();
    });
    return out;
}
