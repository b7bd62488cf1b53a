// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real play scene for tests, headless: the app's templates and resources,
// a silent audio service, a 1280 x 720 screen, a fixed seed and fixed frames.
// Taps and keys go through the input as the window would send them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioController.h"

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
#include "looks/Face.h"
#include "looks/FigurePaint.h"
#include "play/PlayController.h"
#include "scenes/PlayInvariants.h"
#include "scenes/PlayScene.h"
#include "support/TempDir.h"

class PlaySceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override { build(1280, 720); }

    void build(int width, int height) {
        engine::Random::seed(20261222);
        engine::Screen::setSize(width, height);
        engine::Resources::setRoot(PJ_RESOURCES_DIR);
        engine::Settings::open(settings.path());
        vibrations =
            &engine::DeviceActions::install(std::make_unique<engine::RecordingDeviceActions>());
        scene.addService<engine::Input>();
        scene.addService<engine::AudioService>();
        game = buildPlayScene(scene);
        ASSERT_NE(game, nullptr);
        frames(1);
    }

    // Frames of 1/60 s; with checkRules every frame keeps the play rules.
    void frames(int n, bool checkRules = true) {
        for (int i = 0; i < n; ++i) {
            scene.frame(kFrame);
            if (!checkRules) continue;
            for (const std::string& rule : checkPlayInvariants(*game)) ADD_FAILURE() << rule;
        }
    }
    engine::InputFrame& next() { return scene.service<engine::Input>().next(); }

    static engine::Vec2 screenOf(engine::Vec3 world) {
        return engine::Camera::main()->worldToScreenPoint(world).xy();
    }

    // A press and release at one screen point, then a few frames to settle.
    void tapScreen(engine::Vec2 screen, int settle = 3) {
        next().mousePosition = screen;
        next().mouseDown = true;
        next().mouseHeld = true;
        frames(1);
        next().mouseUp = true;
        next().mouseHeld = false;
        frames(settle);
    }
    void tap(Figure* figure, int settle = 3) {
        tapScreen(screenOf(figure->transform().position()), settle);
    }
    // A tap on a point of the field that no figure covers.
    void tapEmpty(int settle = 3) {
        for (int attempt = 0; attempt < 200; ++attempt) {
            const engine::Vec2 screen{static_cast<float>(engine::Random::range(60, 1220)),
                                      static_cast<float>(engine::Random::range(60, 660))};
            if (!engine::Physics2D::overlapPoint(
                    engine::Camera::main()->screenToWorldPoint({screen.x, screen.y, 0}).xy())) {
                tapScreen(screen, settle);
                return;
            }
        }
        FAIL() << "no empty space to tap";
    }

    PlayMode mode() const { return game->modeCycle.mode(); }
    Figure* figure(std::size_t i) const { return game->roster.at(i).figure; }
    std::size_t count() const { return game->roster.size(); }
    int sounds(SoundId t) const {
        int n = 0;
        for (const auto& e : scene.service<AudioController>().requests()) n += e->sound == t;
        return n;
    }
    // The action limit of a mode (−1: never ends by counting).
    float& limit(PlayMode m) { return game->modeCycle.counts()[static_cast<std::size_t>(m)].y; }
    // Puts the scene into a mode without its entry work.
    void setMode(PlayMode t) { game->modeCycle.setMode(t); }

    TempDir settings;
    engine::RecordingDeviceActions* vibrations = nullptr;
    engine::Scene scene;
    PlayController* game = nullptr;
};
