#include "engine/input/Input.h"

#include <limits>

#include "engine/core/Scene.h"

namespace engine {
namespace {

const InputFrame& current() {
    return Scene::current().service<Input>().frame();
}

}  // namespace

void Input::beginFrame() {
    if (source_) source_->poll(next_);
    frame_ = next_;
    // One-frame events end with the frame that saw them; held state carries over.
    next_.mouseDown = false;
    next_.mouseUp = false;
    next_.keysDown.reset();
    std::erase_if(next_.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    for (Touch& t : next_.touches) t.phase = TouchPhase::Stationary;
}

double Input::wakeDelay(const Clocks&) const {
    const bool held = frame_.mouseHeld || frame_.mouseUp || !frame_.touches.empty() ||
                      frame_.keysHeld.any() || next_.mouseHeld || !next_.touches.empty();
    return held ? 0 : std::numeric_limits<double>::infinity();
}

Vec2 Input::mousePosition() {
    return current().mousePosition;
}
bool Input::getMouseButtonDown() {
    return current().mouseDown;
}
bool Input::getMouseButtonUp() {
    return current().mouseUp;
}
bool Input::getMouseButton() {
    return current().mouseHeld;
}
int Input::touchCount() {
    return static_cast<int>(current().touches.size());
}
const Touch& Input::getTouch(int index) {
    return current().touches.at(static_cast<std::size_t>(index));
}
bool Input::getKey(Key key) {
    return current().keysHeld[static_cast<std::size_t>(key)];
}
bool Input::getKeyDown(Key key) {
    return current().keysDown[static_cast<std::size_t>(key)];
}
Vec3 Input::acceleration() {
    return current().acceleration;
}
DeviceType Input::deviceType() {
    return Scene::current().service<Input>().device();
}

}  // namespace engine
