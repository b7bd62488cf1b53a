#include "engine/web/WebInput.h"

extern "C" int pj_page_tilt(float* out);

namespace engine {

void WebInput::poll(InputFrame& next) {
    window_.poll(next);
    if (float tilt[3]; pj_page_tilt(tilt)) next.acceleration = Vec3{tilt[0], tilt[1], tilt[2]};
}

}  // namespace engine
