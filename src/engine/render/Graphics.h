// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing of a scene: at the end of every frame it collects the quads of
// every active, enabled renderer, drops what lies at or behind the main camera
// (z <= camera z) or outside its view, sorts the rest back to front by world z
// (larger z first; equal z keeps the hierarchy order, parents before children),
// and hands them to the backend, followed by the scene's screen overlays (the
// UI). Drawing reads the scene and never changes it. A frame whose quads,
// textures and background equal the last one handed over is not handed over
// again (unless the backend lost what it shows), so a scene at rest presents
// nothing. The screen size follows the backend's surface.

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Renderer;

class Graphics : public Service {
public:
    Graphics(Scene& scene, std::unique_ptr<RenderBackend> backend);

    RenderBackend& backend() const { return *backend_; }
    // Draws into `backend` from now on; the previous one is released at once.
    void setBackend(std::unique_ptr<RenderBackend> backend);

    void beginFrame() override;
    void endFrame() override { draw(); }

    // Draws the scene as the main camera sees it now (black when there is none),
    // with the overlays over it, unless the backend shows that very frame
    // already. Cost: collecting and sorting the quads, and one comparison with
    // the frame shown.
    void draw();
    // The quads that draw() would hand to the backend, in drawing order.
    std::vector<ScreenQuad> frameQuads(const Camera& camera) const;
    // Frames handed to the backend so far.
    std::uint64_t presentedFrames() const { return presentedFrames_; }

private:
    // A frame as handed to the backend; texture versions tell a changed image
    // behind the same texture.
    struct Frame {
        Color background;
        int width = 0, height = 0;
        std::vector<ScreenQuad> quads;
        std::vector<std::uint64_t> textureVersions;
        bool operator==(const Frame& o) const;
    };

    void collect(const Camera& camera, DrawList& scratch, std::vector<ScreenQuad>& out) const;
    // The renderer in a component, or null: a cast decided once per dynamic
    // type, as a failing dynamic_cast compares type names (a frame asks for
    // every component of the scene).
    const Renderer* asRenderer(const Component& c) const;
    void addOverlays(std::vector<ScreenQuad>& quads) const;

    Scene* scene_;
    std::unique_ptr<RenderBackend> backend_;
    DrawList scratch_;
    Frame next_, shown_;
    bool shownValid_ = false;
    std::uint64_t presentedFrames_ = 0;
    // A cache of the drawing, not state of the scene: renderer or not, by type.
    mutable std::unordered_map<const std::type_info*, bool> rendererTypes_;
};

}  // namespace engine
