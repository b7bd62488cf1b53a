#pragma once
// The drawing of a scene: at the end of every frame it collects the quads of
// every active, enabled renderer, drops what lies at or behind the main camera
// (z <= camera z) or outside its view, sorts the rest back to front by world z
// (larger z first; equal z keeps the hierarchy order, parents before children),
// and hands them to the backend, followed by the scene's screen overlays (the
// UI). Drawing reads the scene and never changes it. The screen size follows
// the backend's surface.

#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Graphics : public Service {
public:
    Graphics(Scene& scene, std::unique_ptr<RenderBackend> backend);

    RenderBackend& backend() const { return *backend_; }
    // Draws into `backend` from now on; the previous one is released at once.
    void setBackend(std::unique_ptr<RenderBackend> backend);

    void beginFrame() override;
    void endFrame() override { draw(); }

    // Draws the scene as the main camera sees it now (black when there is none),
    // with the overlays over it.
    void draw() const;
    // The quads that draw() would hand to the backend, in drawing order.
    std::vector<ScreenQuad> frameQuads(const Camera& camera) const;

private:
    void addOverlays(std::vector<ScreenQuad>& quads) const;

    Scene* scene_;
    std::unique_ptr<RenderBackend> backend_;
};

}  // namespace engine
