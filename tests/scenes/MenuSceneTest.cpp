#include "scenes/MenuScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/offscreen/OffscreenBackend.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "shell/MenuButton.h"
#include "shell/MenuNavigation.h"

using namespace engine;

namespace {

// The app's menu, headless, on a screen of the chosen size; frames of 1/60 s.
class Menu {
public:
    Menu(int width, int height) : width_(width), height_(height) {
        Screen::setSize(width, height);
        Resources::setRoot(PJ_RESOURCES_DIR);
        input_ = &scene.addService<Input>();
        graphics_ =
            &scene.addService<Graphics>(scene, std::make_unique<NullBackend>(width, height));
        std::string error;
        built = buildMenuScene(scene, error);
        EXPECT_TRUE(built.navigation) << error;
        ui_ = scene.findService<UiSystem>();
    }
    ~Menu() { Screen::setSize(1280, 720); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(1.0f / 60);
    }
    std::optional<Bounds2D> rectOf(const GameObject& o) const { return ui_->screenRect(o); }
    // A press and a release on the middle of the button, then time for the screens to change.
    void tap(const MenuButton& button) {
        const auto rect = rectOf(button.gameObject());
        ASSERT_TRUE(rect) << button.gameObject().name() << " is not on the screen";
        for (const bool down : {true, false}) {
            InputFrame& next = input_->next();
            next.mousePosition = rect->center();
            next.mouseDown = down;
            next.mouseUp = !down;
            next.mouseHeld = down;
            frames(1);
        }
        frames(40);
    }
    GameObject* front() const { return built.navigation->front(); }
    // The frame as it is now, drawn offscreen.
    const OffscreenBackend& draw() {
        graphics_->setBackend(std::make_unique<OffscreenBackend>(width_, height_));
        graphics_->draw();
        return static_cast<const OffscreenBackend&>(graphics_->backend());
    }

    Scene scene;
    MenuScene built;

private:
    int width_, height_;
    Input* input_ = nullptr;
    Graphics* graphics_ = nullptr;
    UiSystem* ui_ = nullptr;
};

}  // namespace

TEST(MenuScene, EveryButtonOfEveryScreenLiesInsideTheScreen) {
    for (const auto& [width, height] : {std::pair{600, 900}, {1280, 720}, {3840, 2160}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Menu menu(width, height);
        ASSERT_TRUE(menu.built.navigation);
        menu.frames(40);
        auto expectInside = [&](GameObject& screen) {
            ASSERT_EQ(menu.front(), &screen);
            const auto buttons = screen.getComponentsInChildren<MenuButton>();
            EXPECT_GE(buttons.size(), 2u);
            for (const MenuButton* b : buttons) {
                SCOPED_TRACE(screen.name() + "/" + b->gameObject().name());
                const auto r = menu.rectOf(b->gameObject());
                ASSERT_TRUE(r);
                EXPECT_GE(r->min.x, 0);
                EXPECT_GE(r->min.y, 0);
                EXPECT_LE(r->max.x, static_cast<float>(width));
                EXPECT_LE(r->max.y, static_cast<float>(height));
            }
        };
        expectInside(*menu.built.mainScreen);
        menu.tap(*menu.built.parents);
        expectInside(*menu.built.parentsScreen);
        menu.tap(*menu.built.rate);
        expectInside(*menu.built.lockScreen);
    }
}

TEST(MenuScene, TheButtonsLeadFromScreenToScreenAndHiddenScreensStepAside) {
    Menu menu(1280, 720);
    ASSERT_TRUE(menu.built.navigation);
    MenuScene& m = menu.built;
    menu.frames(40);
    menu.tap(*m.play);
    EXPECT_EQ(menu.front(), m.mainScreen) << "Play has no action here";

    menu.tap(*m.parents);
    EXPECT_EQ(menu.front(), m.parentsScreen);
    EXPECT_FALSE(m.mainScreen->activeSelf()) << "the main screen is hidden away";
    menu.tap(*m.rate);
    EXPECT_EQ(menu.front(), m.lockScreen);
    EXPECT_TRUE(m.question->isActiveAndEnabled());
    menu.tap(*m.answers[4]);
    EXPECT_EQ(menu.front(), m.lockScreen) << "the answers have no action here";
    menu.tap(*m.lockBack);
    EXPECT_EQ(menu.front(), m.parentsScreen);
    EXPECT_FALSE(m.lockScreen->activeSelf());
    menu.tap(*m.parentsBack);
    EXPECT_EQ(menu.front(), m.mainScreen);
    EXPECT_EQ(m.navigation->history().size(), 1u);
}

TEST(MenuScene, TheMainScreenDrawsTheToysNameInItsCaption) {
    Menu menu(1280, 720);
    ASSERT_TRUE(menu.built.navigation);
    menu.frames(40);
    GameObject* title = menu.scene.find("Title");
    ASSERT_TRUE(title);
    const auto rect = menu.rectOf(*title);
    ASSERT_TRUE(rect);
    // The caption is white on the sky: count its pixels in the caption's rectangle.
    auto whitePixels = [&] {
        const OffscreenBackend& screen = menu.draw();
        int white = 0;
        for (int y = static_cast<int>(rect->min.y); y < static_cast<int>(rect->max.y); ++y)
            for (int x = static_cast<int>(rect->min.x); x < static_cast<int>(rect->max.x); ++x) {
                const Color32 p = screen.pixel(x, 719 - y);
                white += p.r > 245 && p.g > 245 && p.b > 245;
            }
        return white;
    };
    const Vec2 size = rect->size();
    EXPECT_GT(whitePixels(), static_cast<int>(size.x * size.y / 40));
    title->getComponent<UiText>()->setText("");
    EXPECT_EQ(whitePixels(), 0) << "nothing else in the caption's place is white";
}
