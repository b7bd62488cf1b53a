#include "engine/web/WebInput.h"

#include <SDL.h>

extern "C" int pj_page_tilt(float* out);

namespace engine {

WebInput::WebInput(InputSource& window) : window_(window) {
    // A page has no way to tell a touch screen before its first touch: the mouse
    // is always a finger, as it is beside a touch screen on the desktop.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
}

void WebInput::poll(InputFrame& next) {
    window_.poll(next);
    if (float tilt[3]; pj_page_tilt(tilt)) next.acceleration = Vec3{tilt[0], tilt[1], tilt[2]};
}

}  // namespace engine
