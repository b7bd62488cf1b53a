#pragma once
// The real play scene for tests, headless: the app's templates and resources,
// a silent audio service, a 1280 x 720 screen, a fixed seed and fixed frames.
// Taps and keys go through the input as the window would send them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PlayInvariants.h"
#include "app/PlayScene.h"
#include "audio/AudioController.h"
#include "common/UsefulFeatures.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/DeviceActions.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "looks/FaceController.h"
#include "looks/ItemColorController.h"
#include "play/Game_General.h"
#include "support/TempDir.h"

class PlaySceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override { Build(1280, 720); }

    void Build(int width, int height) {
        engine::Random::seed(20261222);
        engine::Screen::setSize(width, height);
        engine::Resources::setRoot(PJ_RESOURCES_DIR);
        engine::Settings::open(settings.path());
        vibrations =
            &engine::DeviceActions::install(std::make_unique<engine::RecordingDeviceActions>());
        ResetPlayStateForNewRun();
        scene.addService<engine::Input>();
        scene.addService<engine::AudioService>();
        ASSERT_TRUE(BuildPlayScene(scene));
        game = Game_General::instance;
        ASSERT_NE(game, nullptr);
        Frames(1);
    }

    // Frames of 1/60 s; with checkRules every frame keeps the play rules.
    void Frames(int n, bool checkRules = true) {
        for (int i = 0; i < n; ++i) {
            scene.frame(kFrame);
            if (!checkRules) continue;
            for (const std::string& rule : CheckPlayInvariants(*game)) ADD_FAILURE() << rule;
        }
    }
    engine::InputFrame& Next() { return scene.service<engine::Input>().next(); }

    static engine::Vec2 ScreenOf(engine::Vec3 world) {
        return engine::Camera::main()->worldToScreenPoint(world).xy();
    }

    // A press and release at one screen point, then a few frames to settle.
    void TapScreen(engine::Vec2 screen, int settle = 3) {
        Next().mousePosition = screen;
        Next().mouseDown = true;
        Next().mouseHeld = true;
        Frames(1);
        Next().mouseUp = true;
        Next().mouseHeld = false;
        Frames(settle);
    }
    void Tap(ItemPhysics* figure, int settle = 3) {
        TapScreen(ScreenOf(figure->transform().position()), settle);
    }
    // A tap on a point of the field that no figure covers.
    void TapEmpty(int settle = 3) {
        for (int attempt = 0; attempt < 200; ++attempt) {
            const engine::Vec2 screen{static_cast<float>(engine::Random::range(60, 1220)),
                                      static_cast<float>(engine::Random::range(60, 660))};
            if (!engine::Physics2D::overlapPoint(
                    engine::Camera::main()->screenToWorldPoint({screen.x, screen.y, 0}).xy())) {
                TapScreen(screen, settle);
                return;
            }
        }
        FAIL() << "no empty space to tap";
    }

    GAME_TYPE Mode() const { return game->currentActionType.CurrentGameType(); }
    ItemPhysics* Figure(std::size_t i) const { return game->list_Items.at(i).item; }
    std::size_t Count() const { return game->list_Items.size(); }
    int Sounds(SOUND_TYPE t) const {
        int n = 0;
        for (const auto& e : AudioController::instance->ListPlaySound()) n += e->selfSoundType == t;
        return n;
    }
    // Puts the scene into a mode without its entry work.
    void SetMode(GAME_TYPE t) { game->currentActionType.CurrentGameType(t); }

    TempDir settings;
    engine::RecordingDeviceActions* vibrations = nullptr;
    engine::Scene scene;
    Game_General* game = nullptr;
};
