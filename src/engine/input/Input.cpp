// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/input/Input.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Scene.h"

namespace engine {
namespace {

// Publishes one snapshot of input per frame and answers the static readers from the current
// scene's Input. Writers fill next_; beginFrame copies it into frame_ and then strips the
// one-frame events from next_. Claims are kept beside the snapshot and applied by the mouse button
// and touch readers, while position, keys and acceleration ignore them.
const Input& current() {
    return Scene::current().service<Input>();
}

bool ended(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

}  // namespace

void Input::beginFrame() {
    // Claims end with the frame that saw their press end.
    if (mouseClaimed_ && (frame_.mouseUp || !frame_.mouseHeld)) mouseClaimed_ = false;
    // frame_ is still the outgoing frame here, so this must run before the copy below. A claim
    // goes when its touch ended in that frame or was not in it.
    std::erase_if(claimedFingers_, [this](int id) {
        for (const Touch& t : frame_.touches)
            if (t.fingerId == id) return ended(t.phase);
        return true;
    });
    if (source_) source_->poll(next_);
    // A copy, not a move: next_ must keep the held keys, touches and mouse position for the
    // following frame.
    frame_ = next_;
    // One-frame events end with the frame that saw them; held state carries over.
    next_.mouseDown = false;
    next_.mouseUp = false;
    next_.keysDown.reset();
    // An ended touch is dropped only after it has been published once. The others become
    // Stationary, so Began is not seen again in a frame that brings no news of the finger.
    std::erase_if(next_.touches, [](const Touch& t) { return ended(t.phase); });
    for (Touch& t : next_.touches) t.phase = TouchPhase::Stationary;
}

void Input::claimMouse() {
    // mouseDown alone is enough, so a press and release within one frame can be claimed too.
    if (frame_.mouseDown || frame_.mouseHeld) mouseClaimed_ = true;
}

void Input::claimTouch(int fingerId) {
    if (touchClaimed(fingerId)) return;
    for (const Touch& t : frame_.touches)
        if (t.fingerId == fingerId) claimedFingers_.push_back(fingerId);
}

bool Input::touchClaimed(int fingerId) const {
    return std::find(claimedFingers_.begin(), claimedFingers_.end(), fingerId) !=
           claimedFingers_.end();
}

double Input::wakeDelay(const Clocks&) const {
    // A release counts as activity, which brings one more frame to clear the up event and the
    // claims. next_ is checked for input not yet published.
    const bool held = frame_.mouseHeld || frame_.mouseUp || !frame_.touches.empty() ||
                      frame_.keysHeld.any() || next_.mouseHeld || !next_.touches.empty();
    return held ? 0 : std::numeric_limits<double>::infinity();
}

Vec2 Input::mousePosition() {
    return current().frame().mousePosition;
}
bool Input::getMouseButtonDown() {
    const Input& in = current();
    return in.frame_.mouseDown && !in.mouseClaimed_;
}
bool Input::getMouseButtonUp() {
    const Input& in = current();
    return in.frame_.mouseUp && !in.mouseClaimed_;
}
bool Input::getMouseButton() {
    const Input& in = current();
    return in.frame_.mouseHeld && !in.mouseClaimed_;
}
int Input::touchCount() {
    const Input& in = current();
    if (in.claimedFingers_.empty()) return static_cast<int>(in.frame_.touches.size());
    return static_cast<int>(
        std::count_if(in.frame_.touches.begin(), in.frame_.touches.end(),
                      [&](const Touch& t) { return !in.touchClaimed(t.fingerId); }));
}
const Touch& Input::getTouch(int index) {
    const Input& in = current();
    if (in.claimedFingers_.empty()) return in.frame_.touches.at(static_cast<std::size_t>(index));
    // index counts down over unclaimed touches only: with fingers 7, 8 and 9 down and 8 claimed,
    // getTouch(1) returns finger 9. The reference points into frame_, so it lasts only until the
    // next beginFrame.
    for (const Touch& t : in.frame_.touches)
        if (!in.touchClaimed(t.fingerId) && index-- == 0) return t;
    throw std::out_of_range("Input::getTouch: no such touch");
}
bool Input::getKey(Key key) {
    return current().frame().keysHeld[static_cast<std::size_t>(key)];
}
bool Input::getKeyDown(Key key) {
    return current().frame().keysDown[static_cast<std::size_t>(key)];
}
Vec3 Input::acceleration() {
    return current().frame().acceleration;
}
DeviceType Input::deviceType() {
    return Scene::current().service<Input>().device();
}

}  // namespace engine
