// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGraphic.h"

namespace engine {
namespace {

// Turns the frame's input into pointer events for UI objects and appends the quads of their
// graphics to the screen overlay, both by the same layout of the registered canvases. beginFrame()
// passes the mouse or each touch to step(), which asks hitAt() what lies under it and compares
// that with the hovered and pressed objects kept from earlier frames. The differences become
// events, delivered by send(). The constructor joins the scene's ScreenOverlays and the destructor
// leaves them.
bool takesPointer(const Component& c) {
    const auto* g = dynamic_cast<const UiGraphic*>(&c);
    return g && g->alive() && g->enabled() && g->raycastTarget();
}

bool handles(const Component& c) {
    return c.alive() && c.isActiveAndEnabled() && dynamic_cast<const PointerHandler*>(&c);
}

// The first object from `o` up that has a pointer handler.
GameObject* handlerFrom(const GameObject& o) {
    // A graphic without a handler, such as the label of a button, thus hands its events to the
    // nearest object above that has one.
    for (const Transform* t = &o.transform(); t; t = t->parent()) {
        GameObject& candidate = t->gameObject();
        for (const auto& c : candidate.components())
            if (handles(*c)) return &candidate;
    }
    return nullptr;
}

// Calls `event` on every pointer handler of the object. Handlers may destroy,
// hide or add to the object: each call checks again.
template <class Event>
void send(GameObject* o, Event event) {
    if (!o) return;
    // By index, with the size read anew each time: a handler that adds a component may move the
    // list and would break an iterator.
    for (std::size_t i = 0; i < o->components().size(); ++i) {
        if (!o->alive() || !o->activeInHierarchy()) return;
        Component& c = *o->components()[i];
        if (handles(c)) event(*dynamic_cast<PointerHandler*>(&c));
    }
}

}  // namespace

UiSystem::UiSystem(Scene& scene) : scene_(&scene), input_(scene.findService<Input>()) {
    if (!input_)
        throw std::logic_error("UiSystem reads the scene's Input: add Input before UiSystem");
    auto* overlays = scene.findService<ScreenOverlays>();
    // Made here only when the scene has none yet.
    if (!overlays) overlays = &scene.addService<ScreenOverlays>();
    overlays->add(*this);
}

UiSystem::~UiSystem() {
    // Looked up again and skipped when the scene no longer has it.
    if (auto* overlays = scene_->findService<ScreenOverlays>()) overlays->remove(*this);
}

void UiSystem::addCanvas(const Canvas& canvas) {
    canvases_.push_back(&canvas);
}

void UiSystem::removeCanvas(const Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

std::vector<UiNode> UiSystem::layout() const {
    return layoutCanvases(canvases_, Screen::width(), Screen::height());
}

std::optional<Bounds2D> UiSystem::screenRect(const GameObject& object) const {
    const auto found = placement(object);
    return found ? std::optional(found->screenRect()) : std::nullopt;
}

std::optional<UiPlacement> UiSystem::placement(const GameObject& object) const {
    for (const UiNode& n : layout())
        if (n.object == &object) return n.placement;
    return std::nullopt;
}

UiSystem::Hit UiSystem::hitAt(Vec2 screen) const {
    const std::vector<UiNode> nodes = layout();
    // The layout runs back to front, so the first hit from its end is the front-most.
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
        if (!(n->placement.opacity > 0) || !n->placement.contains(screen)) continue;
        const auto& components = n->object->components();
        // The first graphic ends the search even when no handler is found from it upwards: the hit
        // then has `overGraphic` set and a null handler, and nothing behind it is reached.
        if (std::any_of(components.begin(), components.end(),
                        [](const auto& c) { return takesPointer(*c); }))
            return {true, handlerFrom(*n->object)};
    }
    return {};
}

GameObject* UiSystem::handlerAt(Vec2 screen) const {
    return hitAt(screen).handler;
}

bool UiSystem::takesPointerAt(Vec2 screen) const {
    return hitAt(screen).overGraphic;
}

void UiSystem::beginFrame() {
    const InputFrame& frame = input_->frame();
    if (input_->device() == DeviceType::Desktop) {
        // After a change of device the pointers of the other kind would never be stepped again, so
        // they leave what they hovered and are dropped, without an up or a click.
        for (Pointer& t : touches_)
            send(t.hovered.get(), [&](PointerHandler& h) { h.onPointerExit({t.id, t.position}); });
        touches_.clear();
        handleMouse(frame);
    } else {
        send(mouse_.hovered.get(), [&](PointerHandler& h) {
            h.onPointerExit({mouse_.id, mouse_.position});
        });
        mouse_ = Pointer{};
        handleTouches(frame);
    }
}

void UiSystem::handleMouse(const InputFrame& frame) {
    // The mouse does not lift: it goes on hovering after a release.
    step(mouse_, frame.mousePosition, frame.mouseDown, frame.mouseUp, false, false);
}

void UiSystem::handleTouches(const InputFrame& frame) {
    // Fingers that are gone without an end leave what they were over.
    std::erase_if(touches_, [&](Pointer& p) {
        const bool present = std::any_of(frame.touches.begin(), frame.touches.end(),
                                         [&](const Touch& t) { return t.fingerId == p.id; });
        if (!present)
            send(p.hovered.get(), [&](PointerHandler& h) { h.onPointerExit({p.id, p.position}); });
        // A press goes with its entry, so it ends without an up or a click.
        return !present;
    });
    for (const Touch& t : frame.touches) {
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Pointer& p) { return p.id == t.fingerId; });
        if (it == touches_.end()) {
            // Not yet `seen`, so step() looks for what is under it even if it began in an earlier
            // frame.
            touches_.push_back({.id = t.fingerId});
            it = touches_.end() - 1;
        }
        const bool ends = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
        step(*it, t.position, t.phase == TouchPhase::Began, ends, t.phase == TouchPhase::Cancelled,
             ends);
        // Only after step(), which works on this entry by reference. A later finger with the same
        // id starts afresh.
        if (ends) touches_.erase(it);
    }
}

void UiSystem::step(Pointer& p, Vec2 at, bool down, bool up, bool cancelled, bool lifts) {
    // A new pointer at (0, 0) equals the default position; `seen` makes its first frame count as a
    // move all the same.
    const bool moved = !p.seen || at != p.position;
    p.seen = true;
    p.position = at;
    // What appears or moves under a resting pointer is therefore noticed only at its next move,
    // press or release.
    if (!moved && !down && !up) return;
    const PointerEvent e{p.id, at};
    const Hit hit = hitAt(at);
    if (hit.handler != p.hovered.get()) {
        send(p.hovered.get(), [&](PointerHandler& h) { h.onPointerExit(e); });
        p.hovered = hit.handler;
        send(hit.handler, [&](PointerHandler& h) { h.onPointerEnter(e); });
    }
    if (down) {
        // Depends on the graphic, not on a handler: a plain panel keeps the press from the world
        // too.
        if (hit.overGraphic) {
            if (p.id == kMousePointerId)
                input_->claimMouse();
            else
                input_->claimTouch(p.id);
        }
        p.pressed = hit.handler;
        send(hit.handler, [&](PointerHandler& h) { h.onPointerDown(e); });
    }
    // Comes after the press, so that a press and release within one frame still give down, up and
    // click.
    if (up) {
        GameObject* pressed = p.pressed.get();
        p.pressed = nullptr;
        send(pressed, [&](PointerHandler& h) { h.onPointerUp(e); });
        // The up goes to the object that was pressed, wherever the pointer is now; a click also
        // needs that object under it. Pressed on A and released over B, A gets the up and neither
        // gets a click.
        if (pressed && !cancelled && hit.handler == pressed)
            send(pressed, [&](PointerHandler& h) { h.onPointerClick(e); });
    }
    // A lifted finger hovers nothing; its exit comes last, after the up and the click.
    if (lifts) {
        send(p.hovered.get(), [&](PointerHandler& h) { h.onPointerExit(e); });
        p.hovered = nullptr;
    }
}

void UiSystem::collectOverlay(std::vector<ScreenQuad>& out, int width, int height) const {
    // Laid out for the size given, not the one Screen reports, and appended back to front, within
    // an object in the order of its components.
    for (const UiNode& n : layoutCanvases(canvases_, width, height))
        for (const auto& c : n.object->components())
            if (const auto* g = dynamic_cast<const UiGraphic*>(c.get());
                g && g->alive() && g->enabled())
                g->collect(n.placement, height, out);
}

}  // namespace engine
