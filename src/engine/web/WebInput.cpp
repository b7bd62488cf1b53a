// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/web/WebInput.h"

#include <SDL.h>

#include <utility>

extern "C" {
void pj_tilt_listen(void (*wake)(void*), void* arg);
int pj_tilt_read(float* out);
}

namespace engine {

WebInput::WebInput(InputSource& window, std::function<void()> onTilt)
    : window_(window), onTilt_(std::move(onTilt)) {
    // A page has no way to tell a touch screen before its first touch: the mouse
    // is always a finger, as it is beside a touch screen on the desktop.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    pj_tilt_listen(tilted, this);
}

void WebInput::tilted(void* input) {
    auto& self = *static_cast<WebInput*>(input);
    if (self.onTilt_) self.onTilt_();
}

void WebInput::poll(InputFrame& next) {
    window_.poll(next);
    if (float tilt[3]; pj_tilt_read(tilt)) next.acceleration = Vec3{tilt[0], tilt[1], tilt[2]};
}

}  // namespace engine
