#include "play/EyesPointer.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "looks/Eyes.h"

namespace {

std::optional<engine::Vec3> toWorld(engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->screenToWorldPoint(engine::Vec3(screen, 0));
}

}  // namespace

std::optional<EyesPointer::Reading> EyesPointer::read() {
    using engine::Input;
    if (Input::deviceType() == engine::DeviceType::Desktop) {
        bool released = false;
        if (Input::getMouseButtonDown()) {
            mouseHeld_ = true;
        } else if (Input::getMouseButtonUp()) {
            mouseHeld_ = false;
            released = true;
        }
        if (!mouseHeld_ && !released) return std::nullopt;
        const auto world = toWorld(Input::mousePosition());
        if (!world) return std::nullopt;
        return Reading{*world, released};
    }
    if (Input::touchCount() < 1) return std::nullopt;
    const engine::Touch& touch = Input::getTouch(0);
    if (touch.phase != engine::TouchPhase::Moved && touch.phase != engine::TouchPhase::Ended)
        return std::nullopt;
    const auto world = toWorld(touch.position);
    if (!world) return std::nullopt;
    return Reading{*world, touch.phase == engine::TouchPhase::Ended};
}

void EyesPointer::show(const Reading& reading, Eyes& eyes) {
    if (reading.released)
        eyes.lookStraight();
    else
        eyes.lookAt(reading.world);
}
