// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A service: an engine module that a scene runs at fixed points of its frame
// (physics, tweens, input, drawing, audio). Services are found by type.

#include <limits>

#include "engine/core/Time.h"

namespace engine {

class Service {
public:
    virtual ~Service() = default;

    // 1. Read platform events into this frame's state.
    virtual void beginFrame() {}
    // 2. One fixed step of `dt` seconds (game time), as many as the frame holds.
    virtual void fixedStep(float /*dt*/) {}
    // 4. After the every-frame calls, routines and delayed calls.
    virtual void lateUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    // 5. After deferred destroys: draw or present.
    virtual void endFrame() {}
    // A scene load has destroyed the objects not kept across loads and is about
    // to build the new scene: forget what was measured of or held for the old one.
    virtual void sceneLoading() {}

    // Real seconds from now until the service has work of its own to do: 0 while
    // it changes something every frame, infinity while only a call can wake it.
    // Asked by the window loop after every frame; keep it cheap.
    virtual double wakeDelay(const Clocks& /*clocks*/) const {
        return std::numeric_limits<double>::infinity();
    }
};

}  // namespace engine
