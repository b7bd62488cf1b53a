// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

// The nodes of one sorting layer: a root canvas, or a nested one that sorts itself.
struct Layer {
    int sortingOrder;
    std::vector<UiNode> nodes;
};

const Canvas* activeCanvas(const GameObject& o) {
    const Canvas* c = o.getComponent<Canvas>();
    return c && c->enabled() ? c : nullptr;
}

// Starts at the parent, so the object's own canvas does not count. A disabled canvas is passed
// over: one below it may be a root.
bool hasCanvasAbove(const GameObject& o) {
    for (const Transform* t = o.transform().parent(); t; t = t->parent())
        if (activeCanvas(t->gameObject())) return true;
    return false;
}

// Example: centred anchors and pivot with size 100 x 100 in a parent rectangle from (0, 0) to
// (800, 600) put the pivot at (400, 300) and give a rectangle from (-50, -50) to (50, 50) about
// it.
UiPlacement placeChild(const UiPlacement& parent, const UiRect& r) {
    const Bounds2D& p = parent.rect;
    const Vec2 ps = p.size();
    const Vec2 a0{p.min.x + ps.x * r.anchorMin().x, p.min.y + ps.y * r.anchorMin().y};
    const Vec2 a1{p.min.x + ps.x * r.anchorMax().x, p.min.y + ps.y * r.anchorMax().y};
    // With anchors apart, a negative `size` insets: (-20, -20) on a full stretch over 800 x 600
    // leaves 780 x 580.
    const Vec2 size = a1 - a0 + r.size();
    const Vec2 pivot = r.pivot();
    const Vec2 at =
        Vec2{lerp(a0.x, a1.x, pivot.x), lerp(a0.y, a1.y, pivot.y)} + r.position() + r.offset();
    UiPlacement out;
    // Going through the parent's mapping carries its scale along, so children draw in towards the
    // parent's pivot as it shrinks.
    out.origin = parent.toScreen(at);
    out.scale = {parent.scale.x * r.scale().x, parent.scale.y * r.scale().y};
    out.rect = {{-pivot.x * size.x, -pivot.y * size.y},
                {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}};
    out.opacity = parent.opacity * r.opacity();
    out.unitPixels = parent.unitPixels;
    return out;
}

class Walk {
public:
    std::vector<Layer> layers;

    void root(const Canvas& canvas, int width, int height) {
        const float f = canvas.scaleFactor(width, height);
        UiPlacement p;
        p.scale = {f, f};
        p.unitPixels = f;
        // In canvas units: 1920 x 1080 pixels at a factor of 2 give 960 x 540, which `scale` maps
        // back onto the whole screen.
        p.rect = {{0, 0}, {static_cast<float>(width) / f, static_cast<float>(height) / f}};
        // A root canvas fills the screen, so only the opacity of its UiRect is read.
        if (const auto* r = canvas.gameObject().getComponent<UiRect>()) p.opacity = r->opacity();
        layers.push_back({canvas.sortingOrder(), {}});
        visit(canvas.gameObject(), p, layers.size() - 1);
    }

private:
    void visit(const GameObject& o, const UiPlacement& p, std::size_t layer) {
        // Added before its children, so that they are drawn over it.
        layers[layer].nodes.push_back({&o, p});
        for (const Transform* child : o.transform().children()) {
            const GameObject& c = child->gameObject();
            if (!c.alive() || !c.activeSelf()) continue;
            const UiRect* r = c.getComponent<UiRect>();
            const UiPlacement placed = r ? placeChild(p, *r) : p;
            const Canvas* nested = activeCanvas(c);
            if (nested && nested->overrideSorting()) {
                // May move the layers in memory, which is why visit() takes an index and not a
                // reference.
                layers.push_back({nested->sortingOrder(), {}});
                visit(c, placed, layers.size() - 1);
            } else {
                visit(c, placed, layer);
            }
        }
    }
};

}  // namespace

Bounds2D UiPlacement::screenRect() const {
    // A negative scale swaps the corners, hence the sorting per axis.
    const Vec2 a = toScreen(rect.min), b = toScreen(rect.max);
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

bool UiPlacement::contains(Vec2 screen) const {
    // A rectangle scaled to nothing is still a point or a line, which the inclusive edges below
    // would hit.
    if (scale.x == 0 || scale.y == 0) return false;
    const Bounds2D s = screenRect();
    return screen.x >= s.min.x && screen.x <= s.max.x && screen.y >= s.min.y && screen.y <= s.max.y;
}

std::vector<UiNode> layoutCanvases(const std::vector<const Canvas*>& canvases, int width,
                                   int height) {
    Walk walk;
    for (const Canvas* c : canvases) {
        const GameObject& o = c->gameObject();
        // A canvas under another active one is reached by that one's walk; starting here too would
        // list its nodes twice.
        if (!c->alive() || !c->enabled() || !o.activeInHierarchy() || hasCanvasAbove(o)) continue;
        walk.root(*c, width, height);
    }
    // Stable, so that at equal order a nested layer stays in front of the canvas that holds it.
    std::stable_sort(walk.layers.begin(), walk.layers.end(), [](const Layer& a, const Layer& b) {
        return a.sortingOrder < b.sortingOrder;
    });
    std::vector<UiNode> nodes;
    for (Layer& l : walk.layers) nodes.insert(nodes.end(), l.nodes.begin(), l.nodes.end());
    return nodes;
}

}  // namespace engine
