// SPDX-License-Identifier: GPL-3.0-or-later
#include "touch/WatchedObject.h"

// Ties an object to the one component its hit test reads, and keeps the touch data the registry
// writes. A component added after construction is not picked up; if none was found the reference
// stays empty and the registry finds no hit.
WatchedObject::WatchedObject(engine::GameObject& object, HitTest hitTest,
                             engine::Component* component, bool draggable)
    : object_(object), component_(component), hitTest_(hitTest), draggable_(draggable) {
    switch (hitTest) {
        case HitTest::Collider:
            collider_ = object.getComponent<engine::Collider2D>();
            break;
        case HitTest::Mesh:
            meshRenderer_ = object.getComponent<engine::MeshRenderer>();
            break;
        case HitTest::SkinnedMesh:
            boneAnimation_ = object.getComponent<engine::BoneAnimation>();
            break;
        case HitTest::ObjectSize:
            objectSize_ = object.getComponent<ObjectSize>();
            break;
        case HitTest::None:
            break;
    }
}

engine::Vec3 WatchedObject::dropPosition() const {
    const engine::GameObject* o = object_.get();
    const engine::Vec3 p = o ? o->transform().position() : startPosition_;
    // An object dragged to (4, 2, -9.01) that started at z 5 gives (4, 2, 5).
    return {p.x, p.y, startPosition_.z};
}
