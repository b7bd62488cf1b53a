// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One frame of input: mouse, touches, keys held, the accelerometer and the
// device kind. A backend (the SDL window) or a test fills the next frame;
// the scene takes it over at the start of the frame (beginFrame), so every
// reader sees the same state for the whole frame.
//
// A press can be claimed (the UI claims the presses that land on it): from
// then until it ends, the static readers that system code uses no longer see
// it, so it reaches neither world buttons nor the play scene. frame() keeps
// every press.

#include <bitset>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };

struct Touch {
    int fingerId = 0;
    Vec2 position;  // pixels, origin bottom left
    TouchPhase phase = TouchPhase::Began;
};

enum class DeviceType { Desktop, Handheld };

enum class Key {
    Left,
    Right,
    Up,
    Down,
    Escape,
    Space,
    Enter,
    Tab,
    Backspace,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    Super,
    F1,
    F4,
    F11,
    Q,
    W,
    Other,
    Count
};

struct InputFrame {
    Vec2 mousePosition;
    bool mouseDown = false;  // the left button went down in this frame
    bool mouseUp = false;    // the left button went up in this frame
    bool mouseHeld = false;
    std::vector<Touch> touches;
    std::bitset<static_cast<std::size_t>(Key::Count)> keysHeld;
    std::bitset<static_cast<std::size_t>(Key::Count)> keysDown;  // went down in this frame
    // The pull of gravity plus the device's own motion, in g; x right, y up, z out
    // of the screen: a device lying face up at rest reads (0, 0, -1).
    Vec3 acceleration;

    void setKey(Key k, bool held) { keysHeld[static_cast<std::size_t>(k)] = held; }
};

// Fills the next frame from the platform (called once per frame in beginFrame).
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void poll(InputFrame& next) = 0;
};

class Input : public Service {
public:
    explicit Input(DeviceType device = DeviceType::Desktop) : device_(device) {}

    void setSource(InputSource* source) { source_ = source; }
    // The frame that beginFrame will publish (tests write here before scene.frame()).
    InputFrame& next() { return next_; }
    const InputFrame& frame() const { return frame_; }
    DeviceType device() const { return device_; }
    void setDevice(DeviceType d) { device_ = d; }

    void beginFrame() override;
    // 0 while a button, key or finger is held (or let go this frame); infinity otherwise.
    double wakeDelay(const Clocks& clocks) const override;

    // Hides the mouse press of this frame from the static readers until the
    // frame in which its button goes up (that frame included).
    void claimMouse();
    // Hides the touch of `fingerId` from the static readers until it ends.
    void claimTouch(int fingerId);
    bool mouseClaimed() const { return mouseClaimed_; }
    bool touchClaimed(int fingerId) const;

    // Readers for system code: the input of the current scene this frame,
    // without claimed presses.
    static Vec2 mousePosition();
    static bool getMouseButtonDown();
    static bool getMouseButtonUp();
    static bool getMouseButton();
    // Touches not claimed; getTouch(0 .. touchCount() - 1) reads them in order.
    static int touchCount();
    static const Touch& getTouch(int index);
    static bool getKey(Key key);
    static bool getKeyDown(Key key);
    static Vec3 acceleration();
    static DeviceType deviceType();

private:
    DeviceType device_;
    InputSource* source_ = nullptr;
    InputFrame next_;
    InputFrame frame_;
    bool mouseClaimed_ = false;
    std::vector<int> claimedFingers_;
};

}  // namespace engine
