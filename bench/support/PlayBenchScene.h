// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play scene for benchmarks, built as the app builds it: the app's
// templates and resources, silent audio, a fixed seed, settings in a folder of
// their own. Without a backend nothing is drawn (no Graphics service); with one
// every frame is drawn into it. putInPlay spreads figures over the field
// through the controller, as splits would leave them: the start figure's area
// shared out, each in a cell of a grid, turned at random.

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "common/View.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Settings.h"
#include "engine/render/Graphics.h"
#include "looks/FigureSprites.h"
#include "play/PlayController.h"
#include "scenes/PlayScene.h"
#include "support/TempDir.h"

class PlayBenchScene {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Builds the scene at a screen of width x height (the size picks the plain or
    // "@2x" images) and runs its first frame; ok() is false when the art is missing.
    explicit PlayBenchScene(int width = 1280, int height = 720,
                            std::unique_ptr<engine::RenderBackend> backend = nullptr) {
        engine::Settings::open(settings.path());
        engine::Random::seed(20261222);
        engine::Screen::setSize(width, height);
        engine::Resources::setRoot(PJ_RESOURCES_DIR);
        scene.addService<engine::Input>();
        scene.addService<engine::AudioService>();
        game = buildPlayScene(scene);
        if (!game) return;
        // The benchmarks measure play; their pushes are no input, so the field would rest.
        game->restDelay = std::numeric_limits<double>::infinity();
        if (backend) graphics = &scene.addService<engine::Graphics>(scene, std::move(backend));
        scene.frame(kFrame);
    }

    bool ok() const { return game != nullptr; }

    // `count` figures in play (the start figure among them), of one size that
    // keeps the start figure's area and fits a grid cell, each in its own cell.
    void putInPlay(int count) {
        const engine::Vec2 view = scene.service<View>().size();
        const int columns = static_cast<int>(std::ceil(std::sqrt(count * view.x / view.y)));
        const int rows = (count + columns - 1) / columns;
        const float cell =
            std::min(view.x / static_cast<float>(columns), view.y / static_cast<float>(rows));
        const float start = game->sizes.start().x;
        const float size = std::min(start / std::sqrt(static_cast<float>(count)),
                                    0.8f * cell / kFigureOutlineSize);
        const int templates = static_cast<int>(game->pool.templates.size());
        for (int i = static_cast<int>(game->roster.size()); i < count; ++i)
            game->takeFigure(i % templates);
        for (int i = 0; i < count; ++i) {
            Figure* f = game->roster[static_cast<std::size_t>(i)].figure;
            const float jitter = 0.1f * cell;
            const float x =
                (static_cast<float>(i % columns) + 0.5f) * view.x / static_cast<float>(columns) -
                view.x / 2 + engine::Random::range(-jitter, jitter);
            const float y =
                (static_cast<float>(i / columns) + 0.5f) * view.y / static_cast<float>(rows) -
                view.y / 2 + engine::Random::range(-jitter, jitter);
            f->transform().setPosition({x, y, -0.001f * static_cast<float>(i)});
            f->transform().setEulerAngles({0, 0, engine::Random::range(0.0f, 360.0f)});
            f->setSizeAtOnce({size, size});
            f->applySize({size, size});
            f->body->setKinematic(false);
        }
        kick();
        scene.frame(kFrame);
    }

    // Fresh seeded velocities for every figure in play: the drag slows figures
    // down within seconds, touches and tilts keep them moving in play.
    void kick() {
        for (const RosterEntry& e : game->roster) {
            const float speed = engine::Random::range(100.0f, 400.0f),
                        heading = engine::Random::range(0.0f, 6.2831853f);
            e.figure->body->setVelocity({speed * std::cos(heading), speed * std::sin(heading)});
            e.figure->body->setAngularVelocity(engine::Random::range(-90.0f, 90.0f));
        }
    }

    TempDir settings;
    engine::Scene scene;
    PlayController* game = nullptr;
    engine::Graphics* graphics = nullptr;
};
