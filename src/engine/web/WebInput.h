// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input in the browser, read as on a touch screen: what the window reads
// (touches, keys through SDL), the mouse as one more finger, and the tilt the
// page hears from devicemotion events, which SDL does not read there.

#include <functional>

#include "engine/input/Input.h"

namespace engine {

class WebInput : public InputSource {
public:
    // `window` must outlive this source. `onTilt` runs, between frames, when the
    // tilt has moved by more than the sensor's noise: a resting loop must wake for it,
    // as no window event comes with it.
    WebInput(InputSource& window, std::function<void()> onTilt);
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    void poll(InputFrame& next) override;

private:
    static void tilted(void* input);

    InputSource& window_;
    std::function<void()> onTilt_;
};

}  // namespace engine
