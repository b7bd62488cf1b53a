// SPDX-License-Identifier: GPL-3.0-or-later
#include "touch/TouchableItem.h"

#include "common/PrimaryPointer.h"
#include "engine/bones/BoneAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MeshRenderer.h"
#include "touch/HitGeometry.h"

using engine::Vec2;

// Judges a press and its end separately against the item's own hit test and reports each one.
// update() hands the pointer to press() and release(), which store the position before report()
// runs a handler or the overridable operation. Either may destroy the item, so report() passes its
// survival back through press() to update().
bool TouchableItem::isTouchedAt(Vec2 screen) const {
    const auto world = worldPointAt(screen);
    if (!world) return false;
    switch (hitTest_) {
        case HitTest::Collider: {
            // The object's own shape, not the first of the world's at the point:
            // a backdrop made earlier must not hide the item.
            const bool still = engine::Time::timeScale() == 0;
            // The box can cover more than the shape: for a circle of radius 1 at the origin, (0.9,
            // 0.9) lies in the box but outside the circle.
            for (const engine::Collider2D* c : gameObject().getComponents<engine::Collider2D>())
                if (still ? coversPoint(c->bounds(), *world) : c->overlapPoint(*world)) return true;
            return false;
        }
        case HitTest::Mesh: {
            const auto* mesh = gameObject().getComponentInChildren<engine::MeshRenderer>();
            return mesh && coversPoint(mesh->worldBounds(), *world);
        }
        case HitTest::SkinnedMesh: {
            const auto* animation = gameObject().getComponentInChildren<engine::BoneAnimation>();
            return animation && coversPoint(animation->worldBounds(), *world);
        }
        case HitTest::None:
        case HitTest::ObjectSize:
            break;
    }
    return false;
}

void TouchableItem::update() {
    // Read once before reporting: a handler may end the item.
    const auto pointer = PrimaryPointer::read();
    if (!pointer) return;
    // False means the item is gone, not that the press missed; a miss still goes on to the
    // release.
    if (pointer->began && !press(pointer->position)) return;
    if (pointer->ended) release(pointer->position, pointer->cancelled);
}

bool TouchableItem::press(Vec2 at) {
    if (!isTouchedAt(at)) return report(onTouchDownOutside_, &TouchableItem::touchDownOutside);
    touchPosition_ = at;
    return report(onTouchDown_, &TouchableItem::touchDown);
}

void TouchableItem::release(Vec2 at, bool cancelled) {
    // Set for a cancelled touch too, which then skips the hit test.
    releasePosition_ = at;
    if (!cancelled && isTouchedAt(at))
        report(onTouchUp_, &TouchableItem::touchUp);
    else
        report(onTouchUpOutside_, &TouchableItem::touchUpOutside);
}

bool TouchableItem::report(Handlers& handlers, void (TouchableItem::*operation)()) {
    engine::Ref<TouchableItem> self(this);
    if (handlers.empty())
        (this->*operation)();
    else
        handlers.call(gameObject());
    // Only the local reference is read here, as the item may no longer exist.
    return static_cast<bool>(self);
}
