// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is drawn over the world in screen pixels, after the camera's quads (the
// UI). Overlays register with the scene's ScreenOverlays, so that every
// drawing of the scene (the window, a screenshot) shows them.

#include <vector>

#include "engine/core/Service.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;
    // Appends this overlay's quads, in drawing order, for a surface of width x
    // height pixels. Reads the scene and changes nothing in it.
    virtual void collectOverlay(std::vector<ScreenQuad>& out, int width, int height) const = 0;
};

// The overlays of one scene, drawn by their order, lowest first (the UI's is
// 0); overlays of equal order in the order they were added.
class ScreenOverlays : public Service {
public:
    void add(const ScreenOverlay& overlay, int order = 0);
    void remove(const ScreenOverlay& overlay);
    void collect(std::vector<ScreenQuad>& out, int width, int height) const;

private:
    struct Entry {
        const ScreenOverlay* overlay;
        int order;
    };
    std::vector<Entry> overlays_;
};

}  // namespace engine
