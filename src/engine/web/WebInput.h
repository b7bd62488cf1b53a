#pragma once
// Input in the browser, read as on a touch screen: what the window reads
// (touches, keys through SDL), the mouse as one more finger, and the tilt the
// page hears from devicemotion events, which SDL does not read there.

#include "engine/input/Input.h"

namespace engine {

class WebInput : public InputSource {
public:
    // `window` must outlive this source.
    explicit WebInput(InputSource& window);

    void poll(InputFrame& next) override;

private:
    InputSource& window_;
};

}  // namespace engine
