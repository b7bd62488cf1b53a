// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/web/WebFrameLoop.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

namespace engine {
namespace {

// Runs as SDL queues each event, inside the page's event handler.
int wakeOnEvent(void* loop, SDL_Event*) {
    static_cast<WebFrameLoop*>(loop)->wake();
    return 0;
}

void wakeAfterRest(void* loop) {
    static_cast<WebFrameLoop*>(loop)->wake();
}

}  // namespace

void WebFrameLoop::start() {
    SDL_AddEventWatch(wakeOnEvent, this);
    // 0 frames per second: on every animation frame; no simulated endless loop, so
    // the caller returns and the page goes on.
    emscripten_set_main_loop_arg(runFrame, this, 0, 0);
}

void WebFrameLoop::wake() {
    if (!resting_) return;
    resting_ = false;
    emscripten_clear_timeout(restTimer_);
    emscripten_resume_main_loop();
}

void WebFrameLoop::runFrame(void* loop) {
    auto& self = *static_cast<WebFrameLoop*>(loop);
    const double rest = self.frame_();
    if (rest <= 0) return;
    self.resting_ = true;
    emscripten_pause_main_loop();
    self.restTimer_ = emscripten_set_timeout(wakeAfterRest, rest * 1000, loop);
}

}  // namespace engine
