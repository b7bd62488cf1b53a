#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

float parallelogramArea(Vec2 a, Vec2 b, Vec2 d) {
    return std::abs(cross(b - a, d - a));
}

float texelsPerPixel(const ScreenQuad& q) {
    if (!q.texture) return 1;
    const float texels = parallelogramArea(q.uv[0], q.uv[1], q.uv[3]) *
                         static_cast<float>(q.texture->width()) *
                         static_cast<float>(q.texture->height());
    const float pixels = parallelogramArea(q.corners[0], q.corners[1], q.corners[3]);
    return pixels > 0 ? std::sqrt(texels / pixels) : 1;
}

bool outside(const ScreenQuad& q, float w, float h) {
    float minX = q.corners[0].x, maxX = minX, minY = q.corners[0].y, maxY = minY;
    for (Vec2 c : q.corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return maxX <= 0 || maxY <= 0 || minX >= w || minY >= h;
}

}  // namespace

Graphics::Graphics(Scene& scene, std::unique_ptr<RenderBackend> backend)
    : scene_(&scene), backend_(std::move(backend)) {
    Screen::setSize(backend_->width(), backend_->height());
}

void Graphics::setBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
    Screen::setSize(backend_->width(), backend_->height());
}

void Graphics::beginFrame() {
    if (Screen::width() != backend_->width() || Screen::height() != backend_->height())
        Screen::setSize(backend_->width(), backend_->height());
}

std::vector<ScreenQuad> Graphics::frameQuads(const Camera& camera) const {
    DrawList list;
    for (GameObject* root : scene_->objects()) {
        if (root->transform().parent()) continue;
        root->visit(false, [&list](const GameObject& o) {
            for (const Renderer* r : o.getComponents<Renderer>())
                if (r->enabled()) r->collect(list);
            return true;
        });
    }
    const float cameraZ = camera.transform().position().z;
    std::vector<DrawQuad>& quads = list.quads();
    std::erase_if(quads, [cameraZ](const DrawQuad& q) { return q.z <= cameraZ; });
    std::stable_sort(quads.begin(), quads.end(),
                     [](const DrawQuad& a, const DrawQuad& b) { return a.z > b.z; });

    const float w = static_cast<float>(backend_->width()),
                h = static_cast<float>(backend_->height());
    std::vector<ScreenQuad> out;
    out.reserve(quads.size());
    for (const DrawQuad& d : quads) {
        ScreenQuad s;
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec3 p = camera.worldToScreenPoint(Vec3(d.corners[i], d.z));
            s.corners[i] = {p.x, h - p.y};
        }
        if (outside(s, w, h)) continue;
        s.uv = d.uv;
        s.color = d.color;
        s.texture = d.texture;
        s.texelsPerPixel = texelsPerPixel(s);
        out.push_back(s);
    }
    return out;
}

void Graphics::draw() const {
    const Camera* camera = Camera::main();
    if (!camera) {
        backend_->render(Color::black(), {});
        return;
    }
    const std::vector<ScreenQuad> quads = frameQuads(*camera);
    backend_->render(camera->backgroundColor(), quads);
}

}  // namespace engine
