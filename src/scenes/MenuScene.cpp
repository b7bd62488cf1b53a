#include "scenes/MenuScene.h"

#include <optional>
#include <string>
#include <utility>

#include "common/MenuShapes.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiSystem.h"
#include "scenes/MenuAnimations.h"
#include "scenes/MenuParts.h"
#include "scenes/MenuPictures.h"
#include "shell/LanguageChoice.h"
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
    parts.caption(parents, "Caption", UiRectDef::stretch(),
                  translatableIn("main screen button", "Parents"), {.size = 40});
    parts.mirrorForRightToLeft(parents);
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
    title.position = {0, -30};
    title.size = {720, 80};
    parts.caption(panel, "Title", title, translatable("For parents"),
                  {.size = 56, .color = kPurple});

    // A row: its label at the start, its control at the end.
    const auto row = [&](const char* name, Message label, float y,
                         float labelWidth) -> GameObject& {
        UiRectDef at = top;
        at.position = {0, y};
        at.size = {720, 96};
        GameObject& r = parts.element(panel, name, at);
        parts.rounded(r, kRow, 48);
        parts.mirrorForRightToLeft(
            parts
                .caption(r, "Label",
                         {.anchorMin = {0, 0.5f},
                          .anchorMax = {0, 0.5f},
                          .pivot = {0, 0.5f},
                          .position = {40, 0},
                          .size = {labelWidth, 90}},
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
    constexpr float kFirstRow = -120, kRowStep = 110;
    float y = kFirstRow;
    for (const Switch& s : switches) {
        GameObject& r = row(s.name, s.label, y, 490);
        y -= kRowStep;
        GameObject& track = parts.element(r, "Switch",
                                          {.anchorMin = {1, 0.5f},
                                           .anchorMax = {1, 0.5f},
                                           .pivot = {1, 0.5f},
                                           .position = {-30, 0},
                                           .size = {150, 80}});
        parts.rounded(track, kGrass, 40).setRaycastTarget(false);
        parts.mirrorForRightToLeft(track);
        parts
            .disc(parts.element(track, "Knob",
                                {.anchorMin = {1, 0.5f},
                                 .anchorMax = {1, 0.5f},
                                 .pivot = {1, 0.5f},
                                 .position = {-8, 0},
                                 .size = {64, 64}}),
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
                                       .position = {-20, 0},
                                       .size = {360, 76}});
    parts.rounded(value, kWhite, 38).setRaycastTarget(false);
    parts.mirrorForRightToLeft(value);
    GameObject& valueText = parts.element(value, "Text", {.size = {340, 70}});
    auto& valueCaption =
        valueText.addComponent<engine::UiText>(engine::UiTextDef{.fontSize = 34, .color = kPurple});
    valueCaption.setRaycastTarget(false);
    out.languageChoice =
        &language.addComponent<LanguageChoice>(LanguageChoiceDef{.value = &valueCaption});
    out.languageRow = &parts.rowButton(language);

    GameObject& rate = parts.element(panel, "Rate",
                                     {.anchorMin = {0.5f, 0},
                                      .anchorMax = {0.5f, 0},
                                      .pivot = {0.5f, 0},
                                      .position = {0, 30},
                                      .size = {600, 100}});
    parts.rounded(rate, kPink, 50);
    parts.caption(rate, "Caption", UiRectDef::stretch(), translatable("Rate the app"),
                  {.size = 40, .color = kWhite});
    out.rate = &parts.tapButton(rate);

    // How a grown-up leaves, in one line under the panel.
    parts.caption(
        panel, "Leave",
        {.anchorMin = {0.5f, 0},
         .anchorMax = {0.5f, 0},
         .pivot = {0.5f, 1},
         .position = {0, -16},
         .size = {880, 44}},
        translatable("Hold Ctrl+Q or both top corners 3 s: play goes to the menu, the menu quits"),
        {.size = 20});
    // What the toy is: its name, version and licence, under that line.
    parts.caption(panel, "About",
                  {.anchorMin = {0.5f, 0},
                   .anchorMax = {0.5f, 0},
                   .pivot = {0.5f, 1},
                   .position = {0, -62},
                   .size = {880, 36}},
                  translatable("Pebble Jar %s · free software under the GNU GPL 3 or later"),
                  {.size = 18}, PJ_VERSION);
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
    parts.caption(panel, "Hint", hint, translatable("For grown-ups: tap the answer"), {.size = 38});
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
    const engine::Ref<LanguageChoice> choice(out.languageChoice);
    out.languageRow->addClickHandler([choice] {
        if (choice) choice->next();
    });
    return out;
}
