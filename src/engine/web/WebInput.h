#pragma once
// Input in the browser: what the window reads (touches, mouse, keys through
// SDL), with the tilt the page hears from devicemotion events, which SDL does
// not read there.

#include "engine/input/Input.h"

namespace engine {

class WebInput : public InputSource {
public:
    // `window` must outlive this source.
    explicit WebInput(InputSource& window) : window_(window) {}

    void poll(InputFrame& next) override;

private:
    InputSource& window_;
};

}  // namespace engine
