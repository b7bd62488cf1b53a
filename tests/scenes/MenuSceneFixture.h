// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app's menu, headless, on a screen of the chosen size, with its controls
// wired as the app wires them (Play counted in `plays`), a silent audio
// service, the build's translations on an English device and stored settings
// of its own; frames of 1/60 s.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "config/AppConfig.h"
#include "config/Translations.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Graphics.h"
#include "engine/render/offscreen/OffscreenBackend.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "scenes/MenuControls.h"
#include "scenes/MenuScene.h"
#include "shell/MenuButton.h"
#include "shell/MenuNavigation.h"
#include "shell/ParentalLock.h"
#include "support/TempDir.h"

namespace menu_scene_test {

using namespace engine;

class Menu {
public:
    // `settingsFolder`: where the stored settings live; none: a folder of its own.
    Menu(int width, int height, std::optional<std::filesystem::path> settingsFolder = {})
        : width_(width), height_(height) {
        Screen::setSize(width, height);
        Resources::setRoot(PJ_RESOURCES_DIR);
        Settings::open(settingsFolder.value_or(settings_.path()));
        input_ = &scene.addService<Input>();
        scene.addService<AudioService>();
        scene.addService<TweenSystem>();
        translations = &scene.addService<Translations>(PJ_CATALOG_DIR);
        config = &scene.addService<AppConfig>();
        config->setShippedLanguages(translations->languages());
        config->setDeviceLanguage("en");
        graphics_ =
            &scene.addService<Graphics>(scene, std::make_unique<NullBackend>(width, height));
        std::string error;
        built = buildMenuScene(scene, error);
        EXPECT_TRUE(built.navigation) << error;
        lock = wireMenuControls(built, {.play = [this] { ++plays; }});
        ui_ = scene.findService<UiSystem>();
    }
    ~Menu() { Screen::setSize(1280, 720); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.frame(1.0f / 60);
    }
    std::optional<Bounds2D> rectOf(const GameObject& o) const { return ui_->screenRect(o); }
    // A press and a release on the middle of the button, then time for the screens to change.
    void tap(const MenuButton& button) {
        click(button);
        frames(40);
    }
    // A press and a release on the middle of the button, one frame each.
    void click(const MenuButton& button) {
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
    }
    // Parents, then the answer typed on the gate's keys: the parents' screen comes to the front.
    void passGate() {
        tap(*built.parents);
        ASSERT_EQ(front(), built.lockScreen);
        tap(key(lock->answer() / 10));
        tap(key(lock->answer() % 10));
        tap(*built.ok);
        ASSERT_EQ(front(), built.parentsScreen);
    }
    const MenuButton& key(int digit) const { return *built.keys[static_cast<std::size_t>(digit)]; }
    GameObject* front() const { return built.navigation->front(); }
    // A press at the button's middle, and at points halfway to its edges,
    // reaches the button: nothing covers it there.
    bool reaches(const MenuButton& button) const {
        const auto rect = rectOf(button.gameObject());
        if (!rect) return false;
        const Vec2 c = rect->center(), half = rect->size() * 0.25f;
        for (const Vec2 at : {c, c + Vec2{half.x, 0}, c - Vec2{half.x, 0}, c + Vec2{0, half.y},
                              c - Vec2{0, half.y}})
            if (ui_->handlerAt(at) != &button.gameObject()) return false;
        return true;
    }
    const Graphics& graphics() const { return *graphics_; }
    // The frame as it is now, drawn offscreen.
    const OffscreenBackend& draw() {
        graphics_->setBackend(std::make_unique<OffscreenBackend>(width_, height_));
        graphics_->draw();
        return static_cast<const OffscreenBackend&>(graphics_->backend());
    }

    Scene scene;
    Translations* translations = nullptr;
    AppConfig* config = nullptr;
    MenuScene built;
    ParentalLock* lock = nullptr;
    int plays = 0;

private:
    TempDir settings_;
    int width_, height_;
    Input* input_ = nullptr;
    Graphics* graphics_ = nullptr;
    UiSystem* ui_ = nullptr;
};

}  // namespace menu_scene_test
