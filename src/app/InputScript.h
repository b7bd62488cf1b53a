// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted input for headless runs, so that tests and reported sessions can
// be replayed. One event a line, in the order of their frames:
//
//   FRAME down|move|up TARGET [FINGER]   a press, a drag to, a lift
//   FRAME tap TARGET [FINGER]            down, and up two frames later
//   FRAME key NAME down|up               a key (left, space, escape, f1, q …)
//   FRAME tilt X Y Z                     the accelerometer, in g
//
// FRAME counts from 1, the first frame of the run. TARGET is X Y in pixels
// from the top left of the screen, or @Path/To/Object: the centre of what the
// object (found by its names from a root object down) draws, or its position
// when it draws nothing, on the screen at that frame; for a UI element, the
// centre of its rectangle (a fault while the element is not on the screen). Blank lines and lines
// starting with # are skipped. On a desktop the pointer is the mouse (finger
// 0 only); on a handheld each finger is a touch.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

class InputScript {
public:
    // The script in `text` for input of the `device` kind; on a fault, none,
    // with "line N: what is wrong" in `error`.
    static std::optional<InputScript> parse(std::string_view text, engine::DeviceType device,
                                            std::string& error);

    // Writes the events of `frame` (and of any frame before it not yet written)
    // into the next frame's input. Call once a frame, in order. False, with
    // "line N: what is wrong" in `error`, when an object it names is missing.
    bool apply(long frame, engine::InputFrame& next, std::string& error);

private:
    enum class Kind { Down, Move, Up, Key, Tilt };
    struct Event {
        long frame = 0;
        int line = 0;
        Kind kind = Kind::Down;
        engine::Vec2 point;  // pixels from the top left, unless `target` names an object
        std::string target;  // the object's path, without the @
        int finger = 0;
        engine::Key key = engine::Key::Other;
        bool keyDown = false;
        engine::Vec3 tilt;
    };

    // The pointer's place for the event, in the engine's pixels (origin bottom left).
    static std::optional<engine::Vec2> placeOf(const Event& e, std::string& error);
    // Checks that presses, drags and lifts follow each other as a pointer can.
    static bool checkPointers(const std::vector<Event>& events, engine::DeviceType device,
                              std::string& error);

    std::vector<Event> events_;
    engine::DeviceType device_ = engine::DeviceType::Desktop;
    std::size_t next_ = 0;
};
