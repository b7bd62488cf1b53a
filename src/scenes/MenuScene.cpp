#include "scenes/MenuScene.h"

#include <memory>
#include <utility>
#include <vector>

#include "common/MenuShapes.h"
#include "engine/core/Scene.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "scenes/MenuAnimations.h"
#include "shell/LocalizedText.h"
#include "shell/MenuButton.h"
#include "shell/MenuNavigation.h"

using engine::Color;
using engine::GameObject;
using engine::SystemLanguage;
using engine::UiRectDef;
using engine::Vec2;

namespace {

// Every screen is laid out in this square of canvas units, centred; only
// what is pinned to a corner or an edge reaches further out.
constexpr Vec2 kLayoutSquare{900, 900};

constexpr Color kSky{0.52f, 0.82f, 1.0f};
constexpr Color kLavender{0.78f, 0.72f, 1.0f};
constexpr Color kMint{0.6f, 0.9f, 0.76f};
constexpr Color kSun{1.0f, 0.8f, 0.2f};
constexpr Color kOrange{1.0f, 0.55f, 0.18f};
constexpr Color kPink{1.0f, 0.44f, 0.62f};
constexpr Color kGrass{0.42f, 0.8f, 0.42f};
constexpr Color kMeadow{0.62f, 0.88f, 0.42f};
constexpr Color kPurple{0.56f, 0.42f, 0.92f};
constexpr Color kTeal{0.16f, 0.66f, 0.62f};
constexpr Color kBlue{0.3f, 0.58f, 0.98f};
constexpr Color kInk{0.24f, 0.2f, 0.38f};
constexpr Color kWhite = Color::white();
constexpr Color kRow{0.94f, 0.92f, 1.0f};
constexpr Color kShadow{0.1f, 0.3f, 0.62f, 0.35f};

// A caption's English and Russian texts.
struct Words {
    const char* english;
    const char* russian;
};

struct CaptionStyle {
    float size = 44;
    Color color = kInk;
    engine::TextAlignment alignment = engine::TextAlignment::Center;
};

struct Art {
    std::shared_ptr<engine::Sprite> disc, rounded, play, back;
};

class Builder {
public:
    Builder(engine::Scene& scene, Art art)
        : scene_(scene),
          art_(std::move(art)),
          screenMotion_(screenAnimations()),
          tapMotion_(buttonAnimations({})),
          rowMotion_(buttonAnimations({.pressedScale = 0.96f})),
          breathingMotion_(buttonAnimations({.pressedScale = 0.9f, .breathes = true})) {}

    GameObject& element(GameObject& parent, std::string name, const UiRectDef& rect) {
        GameObject& o = scene_.createObject(std::move(name), &parent.transform());
        o.addComponent<engine::UiRect>(rect);
        return o;
    }
    engine::UiImage& disc(GameObject& o, Color color) {
        return o.addComponent<engine::UiImage>(art_.disc, color);
    }
    engine::UiImage& rounded(GameObject& o, Color color, float corner) {
        auto& image = o.addComponent<engine::UiImage>(art_.rounded, color);
        image.setSlices({.border = kMenuRoundedBorder, .corner = corner});
        return image;
    }
    engine::UiImage& icon(GameObject& parent, const std::shared_ptr<engine::Sprite>& sprite,
                          const UiRectDef& rect) {
        auto& image = element(parent, "Icon", rect).addComponent<engine::UiImage>(sprite, kWhite);
        image.setRaycastTarget(false);
        return image;
    }
    // A hill: a wide oval pinned to the bottom edge, `at` from its middle.
    void hill(GameObject& parent, Vec2 at, Vec2 size, Color color) {
        disc(
            element(parent, "Hill",
                    {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .position = at, .size = size}),
            color)
            .setRaycastTarget(false);
    }
    // A bubble in the background that lets presses through.
    void bubble(GameObject& parent, const UiRectDef& rect, Color color) {
        disc(element(parent, "Bubble", rect), color).setRaycastTarget(false);
    }
    engine::UiText& caption(GameObject& parent, std::string name, const UiRectDef& rect,
                            Words words, const CaptionStyle& style = {}) {
        GameObject& o = element(parent, std::move(name), rect);
        auto& text = o.addComponent<engine::UiText>(engine::UiTextDef{
            .fontSize = style.size, .alignment = style.alignment, .color = style.color});
        text.setRaycastTarget(false);
        o.addComponent<LocalizedText>(
            LocalizedTextDef{.translations = {{words.english, SystemLanguage::English},
                                              {words.russian, SystemLanguage::Russian}},
                             .text = &text});
        return text;
    }
    // Makes `o` (which draws something that takes the pointer) a button with an intro.
    MenuButton& button(GameObject& o,
                       const std::shared_ptr<const engine::AnimatorController>& motion) {
        o.addComponent<engine::Animator>(motion);
        auto& button = o.addComponent<MenuButton>();
        button.setAnimationTriggers({.normal = std::string(MenuButton::kIntroState)});
        return button;
    }
    MenuButton& tapButton(GameObject& o) { return button(o, tapMotion_); }
    MenuButton& rowButton(GameObject& o) { return button(o, rowMotion_); }
    MenuButton& breathingButton(GameObject& o) { return button(o, breathingMotion_); }

    // A screen over the whole canvas with its own backdrop; the one shown
    // first is active and opaque, the others wait inactive and clear.
    GameObject& screen(GameObject& root, std::string name, int sortingOrder, Color backdrop,
                       bool shownFirst) {
        GameObject& s = element(root, std::move(name), UiRectDef::stretch());
        s.getComponent<engine::UiRect>()->setOpacity(shownFirst ? 1.0f : 0.0f);
        s.addComponent<engine::Canvas>(engine::CanvasDef{.sortingOrder = sortingOrder});
        s.addComponent<engine::UiImage>(nullptr, backdrop);
        s.addComponent<engine::Animator>(screenMotion_).setBool(kScreenShownParameter, shownFirst);
        s.setActive(shownFirst);
        return s;
    }

    // A round Back button in the screen's top left corner.
    MenuButton& backButton(GameObject& screen, Color color) {
        GameObject& back = element(screen, "Back",
                                   {.anchorMin = {0, 1},
                                    .anchorMax = {0, 1},
                                    .pivot = {0, 1},
                                    .position = {40, -40},
                                    .size = {130, 130}});
        disc(back, color);
        icon(back, art_.back, {.size = {84, 84}});
        return tapButton(back);
    }

    const Art& art() const { return art_; }

private:
    engine::Scene& scene_;
    Art art_;
    std::shared_ptr<const engine::AnimatorController> screenMotion_, tapMotion_, rowMotion_,
        breathingMotion_;
};

void buildMain(Builder& b, GameObject& screen, MenuScene& out) {
    b.bubble(screen,
             {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .position = {60, -60}, .size = {420, 420}},
             {1, 1, 1, 0.3f});
    b.bubble(
        screen,
        {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .position = {-40, -300}, .size = {260, 260}},
        {kPink.r, kPink.g, kPink.b, 0.4f});
    b.bubble(screen,
             {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {-20, 260}, .size = {300, 300}},
             {kSun.r, kSun.g, kSun.b, 0.5f});
    b.bubble(screen,
             {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {30, 300}, .size = {220, 220}},
             {1, 1, 1, 0.35f});
    // Two green hills along the bottom edge, reaching beyond the sides.
    b.hill(screen, {-360, -130}, {1100, 480}, kMeadow);
    b.hill(screen, {380, -170}, {1300, 520}, kGrass);

    const UiRectDef title{.anchorMin = {0.5f, 1},
                          .anchorMax = {0.5f, 1},
                          .pivot = {0.5f, 1},
                          .position = {0, -50},
                          .size = {860, 200}};
    const Words name{"Pebble Jar", "Банка камушков"};
    UiRectDef shadow = title;
    shadow.position += Vec2{6, -8};
    b.caption(screen, "TitleShadow", shadow, name, {.size = 88, .color = kShadow});
    b.caption(screen, "Title", title, name, {.size = 88, .color = kWhite});

    GameObject& play = b.element(screen, "Play", {.position = {0, -50}, .size = {390, 390}});
    b.disc(play, kOrange);
    b.disc(b.element(play, "Face", {.size = {326, 326}}), kSun).setRaycastTarget(false);
    b.icon(play, b.art().play, {.position = {13, 0}, .size = {186, 186}});
    out.play = &b.breathingButton(play);

    GameObject& parents = b.element(screen, "Parents",
                                    {.anchorMin = {1, 0},
                                     .anchorMax = {1, 0},
                                     .pivot = {1, 0},
                                     .position = {-40, 40},
                                     .size = {290, 100}});
    b.rounded(parents, kWhite, 50);
    b.caption(parents, "Caption", UiRectDef::stretch(), {"Parents", "Родителям"}, {.size = 40});
    out.parents = &b.tapButton(parents);
}

void buildParents(Builder& b, GameObject& screen, MenuScene& out) {
    b.bubble(screen,
             {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .position = {-60, -80}, .size = {360, 360}},
             {1, 1, 1, 0.3f});
    b.bubble(screen,
             {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {40, 60}, .size = {300, 300}},
             {kPink.r, kPink.g, kPink.b, 0.3f});
    out.parentsBack = &b.backButton(screen, kPurple);

    GameObject& panel = b.element(screen, "Panel", {.size = {800, 700}});
    b.rounded(panel, kWhite, 60);
    const UiRectDef top{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}};
    UiRectDef title = top;
    title.position = {0, -40};
    title.size = {720, 90};
    b.caption(panel, "Title", title, {"For parents", "Для родителей"},
              {.size = 60, .color = kPurple});

    struct Row {
        const char* name;
        Words label;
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
        GameObject& row = b.element(panel, r.name, at);
        b.rounded(row, kRow, 50);
        b.caption(row, "Label",
                  {.anchorMin = {0, 0.5f},
                   .anchorMax = {0, 0.5f},
                   .pivot = {0, 0.5f},
                   .position = {40, 0},
                   .size = {460, 90}},
                  r.label, {.alignment = engine::TextAlignment::Left});
        GameObject& track = b.element(row, "Switch",
                                      {.anchorMin = {1, 0.5f},
                                       .anchorMax = {1, 0.5f},
                                       .pivot = {1, 0.5f},
                                       .position = {-30, 0},
                                       .size = {150, 80}});
        b.rounded(track, kGrass, 40).setRaycastTarget(false);
        b.disc(b.element(track, "Knob",
                         {.anchorMin = {1, 0.5f},
                          .anchorMax = {1, 0.5f},
                          .pivot = {1, 0.5f},
                          .position = {-8, 0},
                          .size = {64, 64}}),
               kWhite)
            .setRaycastTarget(false);
        *r.button = &b.rowButton(row);
    }

    GameObject& rate = b.element(panel, "Rate",
                                 {.anchorMin = {0.5f, 0},
                                  .anchorMax = {0.5f, 0},
                                  .pivot = {0.5f, 0},
                                  .position = {0, 40},
                                  .size = {540, 110}});
    b.rounded(rate, kPink, 55);
    b.caption(rate, "Caption", UiRectDef::stretch(), {"Rate the app", "Оценить приложение"},
              {.color = kWhite});
    out.rate = &b.tapButton(rate);
}

void buildLock(Builder& b, GameObject& screen, MenuScene& out) {
    b.bubble(
        screen,
        {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .position = {100, -260}, .size = {320, 320}},
        {1, 1, 1, 0.3f});
    b.bubble(screen,
             {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-40, 80}, .size = {360, 360}},
             {kSun.r, kSun.g, kSun.b, 0.35f});
    out.lockBack = &b.backButton(screen, kTeal);

    GameObject& panel = b.element(screen, "Panel", {.size = {800, 820}});
    b.rounded(panel, kWhite, 60);
    const UiRectDef top{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}};
    UiRectDef hint = top;
    hint.position = {0, -40};
    hint.size = {720, 70};
    b.caption(panel, "Hint", hint,
              {"For grown-ups: tap the answer", "Для взрослых: выберите ответ"}, {.size = 38});
    // The question stands here until the lock puts up a sum.
    UiRectDef question = top;
    question.position = {0, -120};
    question.size = {720, 120};
    GameObject& q = b.element(panel, "Question", question);
    out.question = &q.addComponent<engine::UiText>(
        engine::UiTextDef{.text = "?+?=", .fontSize = 96, .color = kTeal});
    out.question->setRaycastTarget(false);

    GameObject& grid = b.element(panel, "Answers",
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
            b.element(grid, "Answer" + digit, {.position = at, .size = {140, 140}});
        b.disc(answer, colors[i % 7]);
        GameObject& label = b.element(answer, "Caption", UiRectDef::stretch());
        label
            .addComponent<engine::UiText>(
                engine::UiTextDef{.text = digit, .fontSize = 72, .color = kWhite})
            .setRaycastTarget(false);
        out.answers[static_cast<std::size_t>(i)] = &b.tapButton(answer);
    }
}

}  // namespace

MenuScene buildMenuScene(engine::Scene& scene, std::string& error) {
    auto font = engine::Font::find(engine::kRoundedUiFont, error);
    if (!font) return {};
    Art art{engine::Sprite::load(kMenuDiscImage), engine::Sprite::load(kMenuRoundedImage),
            engine::Sprite::load(kMenuPlayImage), engine::Sprite::load(kMenuBackImage)};
    if (!art.disc || !art.rounded || !art.play || !art.back) {
        error = "the menu's images are missing under " + engine::Resources::root().string();
        return {};
    }

    auto* ui = scene.findService<engine::UiSystem>();
    if (!ui) ui = &scene.addService<engine::UiSystem>(scene);
    ui->setDefaultFont(std::move(font));

    GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.transform().setPosition({0, 0, -10});
    cameraObject.addComponent<engine::Camera>().setBackgroundColor(kSky);

    Builder b(scene, std::move(art));
    GameObject& root = scene.createObject("Menu");
    root.addComponent<engine::Canvas>(engine::CanvasDef{.referenceSize = kLayoutSquare});
    MenuScene out;
    out.mainScreen = &b.screen(root, "Main", 0, kSky, true);
    out.parentsScreen = &b.screen(root, "Parents", 1, kLavender, false);
    out.lockScreen = &b.screen(root, "Lock", 2, kMint, false);
    buildMain(b, *out.mainScreen, out);
    buildParents(b, *out.parentsScreen, out);
    buildLock(b, *out.lockScreen, out);

    out.navigation = &root.addComponent<MenuNavigation>(
        MenuNavigationDef{.showParameter = kScreenShownParameter, .initialScreen = out.mainScreen});
    const engine::Ref<MenuNavigation> navigation(out.navigation);
    const engine::Ref<GameObject> parents(out.parentsScreen), lock(out.lockScreen);
    out.parents->addClickHandler([navigation, parents] {
        if (navigation) navigation->goToMenu(parents.get());
    });
    out.rate->addClickHandler([navigation, lock] {
        if (navigation) navigation->goToMenu(lock.get());
    });
    for (MenuButton* back : {out.parentsBack, out.lockBack})
        back->addClickHandler([navigation] {
            if (navigation) navigation->goBack();
        });
    return out;
}
