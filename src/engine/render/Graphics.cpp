// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenOverlay.h"

namespace engine {
namespace {

// Turns the scene into a list of screen quads and hands it to the backend only when it differs
// from the last one handed over. draw() builds the candidate in next_: collect() walks the object
// tree, culls, sorts by depth and projects, then appends the overlays. The candidate is compared
// with shown_, and the two are swapped after a render. shownValid_ tells whether shown_ describes
// what the present backend was given. The camera projects with the Screen size, which beginFrame()
// therefore keeps equal to the backend's surface.
float parallelogramArea(Vec2 a, Vec2 b, Vec2 d) {
    return std::abs(cross(b - a, d - a));
}

float texelsPerPixel(const ScreenQuad& q) {
    if (!q.texture) return 1;
    // The area in texture coordinates is a fraction of the image, so width and height turn it into
    // texels. The root makes a ratio of lengths from one of areas: a whole 200 by 200 texture on
    // 100 by 100 pixels gives sqrt(40000 / 10000) = 2.
    const float texels = parallelogramArea(q.uv[0], q.uv[1], q.uv[3]) *
                         static_cast<float>(q.texture->width()) *
                         static_cast<float>(q.texture->height());
    const float pixels = parallelogramArea(q.corners[0], q.corners[1], q.corners[3]);
    // A quad seen edge-on has no area to divide by.
    return pixels > 0 ? std::sqrt(texels / pixels) : 1;
}

bool outside(const ScreenQuad& q, float w, float h) {
    float minX = q.corners[0].x, maxX = minX, minY = q.corners[0].y, maxY = minY;
    for (Vec2 c : q.corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    // A quad that merely touches an edge of the surface covers none of it and counts as outside.
    return maxX <= 0 || maxY <= 0 || minX >= w || minY >= h;
}

bool sameQuad(const ScreenQuad& a, const ScreenQuad& b) {
    return a.corners == b.corners && a.uv == b.uv && a.color == b.color && a.texture == b.texture &&
           a.texelsPerPixel == b.texelsPerPixel;
}

}  // namespace

Graphics::Graphics(Scene& scene, std::unique_ptr<RenderBackend> backend)
    : scene_(&scene), backend_(std::move(backend)) {
    Screen::setSize(backend_->width(), backend_->height());
}

void Graphics::setBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
    // shown_ went to the previous backend, so the next draw() has to render even when nothing in
    // the scene changed.
    shownValid_ = false;
    Screen::setSize(backend_->width(), backend_->height());
}

void Graphics::beginFrame() {
    if (Screen::width() != backend_->width() || Screen::height() != backend_->height())
        Screen::setSize(backend_->width(), backend_->height());
}

bool Graphics::Frame::operator==(const Frame& o) const {
    return background == o.background && width == o.width && height == o.height &&
           textureVersions == o.textureVersions &&
           std::equal(quads.begin(), quads.end(), o.quads.begin(), o.quads.end(), sameQuad);
}

std::vector<ScreenQuad> Graphics::frameQuads(const Camera& camera) const {
    DrawList scratch;
    std::vector<ScreenQuad> out;
    collect(camera, scratch, out);
    return out;
}

const Renderer* Graphics::asRenderer(const Component& c) const {
    // typeid of the reference gives the dynamic type; `added` is true only the first time that
    // type is met, and then the placeholder false is replaced by the real answer.
    auto [it, added] = rendererTypes_.try_emplace(&typeid(c), false);
    if (added) it->second = dynamic_cast<const Renderer*>(&c) != nullptr;
    return it->second ? static_cast<const Renderer*>(&c) : nullptr;
}

void Graphics::collect(const Camera& camera, DrawList& list, std::vector<ScreenQuad>& out) const {
    const Vec3 eye = camera.transform().position();
    const float viewH = 2 * camera.orthographicSize(), viewW = viewH * camera.aspect();
    // Quads wholly beyond the view by more than its own size (the pool parks its
    // objects far away) are dropped as they are collected, before sorting and
    // projecting; the exact test on the screen follows for the rest.
    const Vec2 lo{eye.x - 1.5f * viewW, eye.y - 1.5f * viewH},
        hi{eye.x + 1.5f * viewW, eye.y + 1.5f * viewH};
    // For a view 20 wide around x = 0, lo.x and hi.x are -30 and 30, one whole view width beyond
    // the edges at -10 and 10.
    auto farAway = [&](const DrawQuad& q) {
        if (q.z <= eye.z) return true;
        Vec2 min = q.corners[0], max = q.corners[0];
        for (Vec2 c : q.corners) {
            min = {std::min(min.x, c.x), std::min(min.y, c.y)};
            max = {std::max(max.x, c.x), std::max(max.y, c.y)};
        }
        return max.x < lo.x || max.y < lo.y || min.x > hi.x || min.y > hi.y;
    };
    list.clear();
    std::vector<DrawQuad>& quads = list.quads();
    // Depth first in child order; a child is reached only through active parents.
    auto collectTree = [&](auto& self, const GameObject& o) -> void {
        if (!o.alive() || !o.activeSelf()) return;
        for (const auto& c : o.components()) {
            if (!c->alive()) continue;
            const Renderer* r = asRenderer(*c);
            if (!r || !r->enabled()) continue;
            // Only the quads this renderer is about to add are tested; those before `first` have
            // passed already.
            const std::size_t first = quads.size();
            r->collect(list);
            quads.erase(std::remove_if(quads.begin() + static_cast<std::ptrdiff_t>(first),
                                       quads.end(), farAway),
                        quads.end());
        }
        for (const Transform* child : o.transform().children()) self(self, child->gameObject());
    };
    // Objects with a parent are skipped here because the walk reaches them through it; starting at
    // them too would draw them twice.
    for (const GameObject* root : scene_->objects())
        if (!root->transform().parent()) collectTree(collectTree, *root);
    // Stable, because std::sort leaves the order of equal z open and overlapping sprites could
    // change places.
    std::stable_sort(quads.begin(), quads.end(),
                     [](const DrawQuad& a, const DrawQuad& b) { return a.z > b.z; });

    const float w = static_cast<float>(backend_->width()),
                h = static_cast<float>(backend_->height());
    out.clear();
    out.reserve(quads.size());
    for (const DrawQuad& d : quads) {
        ScreenQuad s;
        for (std::size_t i = 0; i < 4; ++i) {
            const Vec3 p = camera.worldToScreenPoint(Vec3(d.corners[i], d.z));
            // The camera counts y up from the bottom, screen quads count it down from the top: 10
            // on a surface 600 high becomes 590.
            s.corners[i] = {p.x, h - p.y};
        }
        if (outside(s, w, h)) continue;
        s.uv = d.uv;
        s.color = d.color;
        s.texture = d.texture;
        s.texelsPerPixel = texelsPerPixel(s);
        out.push_back(s);
    }
    // Appended after the sort, so the overlays stay on top whatever the z of the scene's quads.
    addOverlays(out);
}

void Graphics::addOverlays(std::vector<ScreenQuad>& quads) const {
    if (const auto* overlays = scene_->findService<ScreenOverlays>())
        overlays->collect(quads, backend_->width(), backend_->height());
}

void Graphics::draw() {
    const Camera* camera = Camera::main();
    next_.background = camera ? camera->backgroundColor() : Color::black();
    next_.width = backend_->width();
    next_.height = backend_->height();
    if (camera) {
        collect(*camera, scratch_, next_.quads);
    } else {
        // After a swap next_ holds an older frame's quads, which would otherwise be drawn again.
        next_.quads.clear();
        addOverlays(next_.quads);
    }
    next_.textureVersions.clear();
    for (const ScreenQuad& q : next_.quads)
        if (q.texture) next_.textureVersions.push_back(q.texture->version());
    // Asked every frame, so that a request is never left over for a later one.
    const bool lost = backend_->takeRedrawRequest();
    if (shownValid_ && !lost && next_ == shown_) return;
    backend_->render(next_.background, next_.quads);
    ++presentedFrames_;
    // next_ takes over the old frame's buffers, so their capacity is reused; its contents are
    // stale, which is why draw() sets every field anew.
    std::swap(next_, shown_);
    shownValid_ = true;
}

}  // namespace engine
