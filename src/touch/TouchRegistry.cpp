// SPDX-License-Identifier: GPL-3.0-or-later
#include "touch/TouchRegistry.h"

#include <algorithm>

#include "common/PrimaryPointer.h"
#include "engine/render/Camera.h"
#include "touch/HitGeometry.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vec2;
using engine::Vec3;

// Turns each frame's mouse or touch input into hits, drags and handler calls on a list of watched
// records. update() passes each event first to moveDragged(), then to handleTouch(), which tests
// the records, stores the touch on those hit, narrows them by the pick and starts drags. The lists
// share the records by pointer, so what a hit writes is what a later move or release reads. The
// finger id on a record ties it to its events. Handlers run only from move() and update(), and may
// destroy the registry, so both callers check a reference to it before going on.
bool TouchRegistry::watch(engine::GameObject& object, WatchDef def) {
    return watch(std::make_shared<WatchedObject>(object, def.hitTest.value_or(defaultHitTest_),
                                                 def.component, def.draggable));
}

// Refuses an empty record and one whose object is destroyed. Past that check the pointer is not
// null, so records of destroyed objects still in the list cannot match it.
bool TouchRegistry::watch(std::shared_ptr<WatchedObject> record) {
    const engine::GameObject* object = record ? record->object() : nullptr;
    if (!object) return false;
    if (std::any_of(watched_.begin(), watched_.end(),
                    [&](const auto& r) { return r->object() == object; }))
        return false;
    watched_.push_back(std::move(record));
    return true;
}

// At most one record can match, as watch() refuses a second for the same object. The other lists
// hold their own pointers, so the record outlives its removal here.
void TouchRegistry::unwatch(const engine::GameObject& object) {
    const auto it = std::find_if(watched_.begin(), watched_.end(),
                                 [&](const auto& r) { return r->object() == &object; });
    if (it != watched_.end()) watched_.erase(it);
}

void TouchRegistry::unwatchAll() {
    watched_.clear();
}

bool TouchRegistry::hits(Vec2 screen, const WatchedObject& record) const {
    const engine::GameObject* object = record.object();
    const auto world = worldPointAt(screen);
    if (!object || !world) return false;
    switch (record.hitTest()) {
        case HitTest::Collider:
            // The part may be missing from the object or destroyed since the record was made;
            // either way the object is not hit.
            return record.collider() && record.collider()->overlapPoint(*world);
        case HitTest::Mesh:
            return record.meshRenderer() &&
                   coversPoint(record.meshRenderer()->worldBounds(), *world);
        case HitTest::SkinnedMesh:
            return record.boneAnimation() &&
                   coversPoint(record.boneAnimation()->worldBounds(), *world);
        case HitTest::ObjectSize:
            return record.objectSize() && record.objectSize()->rect().contains(*world);
        case HitTest::None:
            break;
    }
    return false;
}

// A case whose part is gone breaks out of the switch and falls back to the object's own position.
Vec2 TouchRegistry::centerOf(const WatchedObject& record) const {
    const engine::GameObject* object = record.object();
    if (!object) return {};
    switch (record.hitTest()) {
        case HitTest::Collider:
            if (const engine::Collider2D* c = record.collider())
                return c->transform().transformPoint(Vec3{c->offset(), 0}).xy();
            break;
        case HitTest::Mesh:
            if (const auto* mesh = record.meshRenderer()) return mesh->worldBounds().center.xy();
            break;
        case HitTest::SkinnedMesh:
            if (const auto* animation = record.boneAnimation())
                return animation->worldBounds().center.xy();
            break;
        case HitTest::ObjectSize:
            if (ObjectSize* size = record.objectSize()) return size->rect().center();
            break;
        case HitTest::None:
            break;
    }
    return object->transform().position().xy();
}

bool TouchRegistry::handleTouch(Vec2 screen, int fingerId, TouchPhase phase) {
    // Cleared before any early return, so a touch that hits nothing does not leave the previous
    // event's records to be read.
    touched_.clear();
    released_.clear();
    // Drags end with their finger even when nothing is watched any more.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) releaseDrags(fingerId);
    if (phase == TouchPhase::Cancelled || watched_.empty()) return false;
    const auto world = worldPointAt(screen);
    if (!world) return false;

    for (const auto& record : watched_) {
        if (!hits(screen, *record)) continue;
        record->setTouchPosition(screen);
        // Taken before startDrag() changes the depth; dropPosition() needs the original z.
        if (phase == TouchPhase::Began)
            record->setStartPosition(record->object()->transform().position());
        // The base for the next move: without it the first shift would be measured from where an
        // earlier touch left off.
        record->setFingerPoint(*world);
        record->setFingerId(fingerId);
        touched_.push_back(record);
    }
    if (touched_.empty()) return false;
    if (pick_ != TouchPick::All) pickOne(*world);
    if (phase != TouchPhase::Began) return true;
    // Backwards, because each later drag is brought nearer the camera: the first record in
    // touched_ starts last and ends up in front of the others.
    for (auto it = touched_.rbegin(); it != touched_.rend(); ++it)
        if ((*it)->draggable()) startDrag(*it);
    return true;
}

// Needs touched_ to hold a record, and live objects, which hits() has just ensured. Squared
// distances order the same as distances: for a touch at (0, 0), centres at (3, 4) and (2, 0)
// measure 25 and 4, so the second is chosen.
void TouchRegistry::pickOne(Vec2 world) {
    std::shared_ptr<WatchedObject> chosen = touched_.front();
    auto measure = [&](const WatchedObject& r) {
        return pick_ == TouchPick::Front ? r.object()->transform().position().z
                                         : (centerOf(r) - world).sqrMagnitude();
    };
    float best = measure(*chosen);
    // Only a strictly better one replaces the choice: on a tie the earlier wins.
    for (const auto& r : touched_) {
        const float m = measure(*r);
        if (m < best) {
            best = m;
            chosen = r;
        }
    }
    touched_ = {chosen};
}

void TouchRegistry::startDrag(const std::shared_ptr<WatchedObject>& record) {
    const auto same = std::find_if(dragged_.begin(), dragged_.end(),
                                   [&](const auto& r) { return r->object() == record->object(); });
    if (same != dragged_.end()) {
        (*same)->setFingerId(record->fingerId());
        // Already dragged: it keeps its place in the list and its depth.
        return;
    }
    dragged_.push_back(record);
    // In front of what is drawn but behind the camera's eye, or it would not be drawn.
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    engine::Transform& t = record->object()->transform();
    const Vec3 p = t.position();
    // The size already counts this record. With the camera at z -10 and a front distance of 1, the
    // first drag goes to -9.01 and the second to -9.02.
    const float z = camera->transform().position().z + frontDistance_ -
                    0.01f * static_cast<float>(dragged_.size());
    t.setPosition({p.x, p.y, z});
}

// Walks from the back, so an erase does not shift the entries still to be visited. With A and C
// held by finger 1 and B by finger 2, releasing finger 1 on A, B, C gives released C, A and leaves
// B.
void TouchRegistry::releaseDrags(int fingerId) {
    for (std::size_t i = dragged_.size(); i-- > 0;) {
        if (dragged_[i]->fingerId() != fingerId) continue;
        released_.push_back(dragged_[i]);
        dragged_.erase(dragged_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool TouchRegistry::moveDragged(Vec2 screen, int fingerId) {
    engine::Ref<TouchRegistry> self(this);
    // A copy: a handler may start or end drags.
    const Records drags = dragged_;
    for (const auto& record : drags) {
        if (record->fingerId() != fingerId) continue;
        move(screen, *record);
        // A handler called by move() may have destroyed the registry; from here on only locals may
        // be used.
        if (!self) return false;
    }
    return true;
}

void TouchRegistry::move(Vec2 screen, WatchedObject& record) {
    engine::GameObject* object = record.object();
    const auto world = worldPointAt(screen);
    if (!object || !world) return;
    // Moves by the finger's shift, not to the finger, so the object keeps the spot it was grabbed
    // by: a finger going from x 2 to 2.5 takes an object from 10 to 10.5.
    const Vec2 shift = *world - record.fingerPoint();
    if (shift.x == 0 && shift.y == 0) return;
    const Vec3 p = object->transform().position();
    Vec3 to{p.x + shift.x, p.y + shift.y, p.z};
    if (dragCorrection_) to = dragCorrection_(to);
    object->transform().setPosition(to);
    // The finger's true point, not the corrected one. If a correction holds x at 5 while the
    // finger goes from 5 to 7, moving back to 6 takes the object to 4 at once.
    record.setFingerPoint(*world);
    // Last, since a handler may destroy the registry.
    onMoveObject_.call();
}

void TouchRegistry::update() {
    // Read once a frame: a handler that pauses the registry does not stop this frame's remaining
    // events.
    if (paused_) return;
    engine::Ref<TouchRegistry> self(this);
    auto event = [&](Vec2 at, int finger, TouchPhase phase) {
        if (!moveDragged(at, finger)) return false;
        switch (phase) {
            case TouchPhase::Began:
                if (handleTouch(at, finger, phase)) onTouchDown_.call();
                break;
            case TouchPhase::Ended:
                if (handleTouch(at, finger, phase))
                    onTouchUp_.call();
                else
                    onTouchUpOutside_.call();
                break;
            case TouchPhase::Cancelled:
                // The result is not needed: a cancelled touch never counts as a hit.
                handleTouch(at, finger, phase);
                onTouchUpOutside_.call();
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                break;
        }
        return static_cast<bool>(self);
    };
    // The mouse is finger 0; touches are read one by one, as many as multi-touch allows.
    if (const auto mouse = PrimaryPointer::read(); mouse && mouse->isMouse) {
        if (!event(mouse->position, 0, mouse->began ? TouchPhase::Began : TouchPhase::Stationary))
            return;
        // The button may go down and up in one frame: the drag has not moved yet.
        if (mouse->ended) event(mouse->position, 0, TouchPhase::Ended);
        return;
    }
    for (int i = 0; i < Input::touchCount(); ++i) {
        const engine::Touch touch = Input::getTouch(i);
        // The order matters: multiTouch_ may be read only once event() has told that the registry
        // still exists.
        if (!event(touch.position, touch.fingerId, touch.phase) || !multiTouch_) return;
    }
}
