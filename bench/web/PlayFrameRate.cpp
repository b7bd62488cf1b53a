// SPDX-License-Identifier: GPL-3.0-or-later
// The play scene in the browser with 8 figures kept moving, drawn through the
// same window and renderer as the toy: prints the frames run in each second,
// for bench/web/play-fps.mjs to read.

#include <emscripten.h>

#include <cstdio>
#include <memory>

#include "engine/render/Graphics.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/web/WebFrameLoop.h"
#include "engine/web/WebPage.h"
#include "support/PlayBenchScene.h"

namespace {

constexpr int kFigures = 8;
// The drag slows the figures down within seconds; kicks keep them going.
constexpr double kKickSeconds = 2;

struct Bench {
    std::unique_ptr<engine::SdlWindow> window;
    std::unique_ptr<PlayBenchScene> play;
    std::unique_ptr<engine::WebFrameLoop> loop;
    double secondFrom = 0;
    double kickedAt = 0;
    long frames = 0;

    double frame() {
        play->scene.frame(window->frameSeconds());
        ++frames;
        const double now = emscripten_get_now() / 1000;
        if (now - kickedAt >= kKickSeconds) {
            play->kick();
            kickedAt = now;
        }
        if (now - secondFrom >= 1) {
            std::printf("bench: %ld frames in %.3f s, %zu figures\n", frames, now - secondFrom,
                        play->game->roster.size());
            frames = 0;
            secondFrom = now;
        }
        return 0;
    }
};

}  // namespace

int main() {
    const auto [width, height] = engine::WebPage::size();
    engine::WindowSettings settings;
    settings.fullscreen = false;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    // The bench lives on for the page once main() has returned.
    auto* bench = new Bench;
    bench->window = std::make_unique<engine::SdlWindow>(settings);
    auto backend = std::make_unique<engine::SdlRenderBackend>(*bench->window, false);
    std::printf("bench: drawing through SDL's %s renderer%s\n", backend->rendererName().c_str(),
                backend->accelerated() ? "" : " (our own rasteriser)");
    bench->play = std::make_unique<PlayBenchScene>(width, height, std::move(backend));
    if (!bench->play->ok()) {
        std::fprintf(stderr, "pebblejar: the play scene's art is missing\n");
        return 1;
    }
    bench->play->putInPlay(kFigures);
    bench->secondFrom = bench->kickedAt = emscripten_get_now() / 1000;
    bench->loop = std::make_unique<engine::WebFrameLoop>([bench] { return bench->frame(); });
    bench->loop->start();
    return 0;
}
