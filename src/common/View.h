// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size of the play scene's view, a service of the scene. It follows the
// main camera: a resized window changes the view's width, and whoever lays
// out the field listens for that.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"

class View : public engine::Service {
public:
    using ResizeListener = std::function<void(engine::Vec2 size)>;

    // (width, height) of the main camera's view in world units, as last measured:
    // on the first call that finds a main camera (in each scene loaded), then
    // after every frame's updates.
    engine::Vec2 size();
    // Calls `listener` with the new size after the updates of every frame that
    // changed the view's size (a resized window, a new camera size), before the
    // frame is drawn; for as long as `owner` lives.
    void addResizeListener(const engine::Component& owner, ResizeListener listener);

    // Measures the view again and tells the listeners when its size changed.
    void lateUpdate(float deltaTime, float unscaledDeltaTime) override;
    // A new scene has a camera of its own: its view is measured anew, and the
    // first measure of it is no resize.
    void sceneLoading() override;

    // The main camera's view size now, (0, 0) without a main camera.
    static engine::Vec2 measure();

private:
    struct Listener {
        engine::Ref<const engine::Component> owner;
        ResizeListener call;
    };

    engine::Vec2 size_;
    std::vector<Listener> listeners_;
};

// Counter-clockwise angle in degrees from +y to the direction from → to, in [0, 360).
float directionAngle(engine::Vec3 from, engine::Vec3 to);
