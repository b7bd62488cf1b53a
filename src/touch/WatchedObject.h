// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One object watched by a TouchRegistry: its hit test with the part of the
// object that test needs (found on the object itself, once, when the record is
// made), and where and by which finger the object was last touched.

#include "engine/bones/BoneAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/MeshRenderer.h"
#include "touch/HitTest.h"
#include "touch/ObjectSize.h"

class WatchedObject {
public:
    // `component` is the registering code's own; the registry never uses it.
    WatchedObject(engine::GameObject& object, HitTest hitTest,
                  engine::Component* component = nullptr, bool draggable = false);

    // Null once destroyed.
    engine::GameObject* object() const { return object_.get(); }
    engine::Component* component() const { return component_.get(); }
    HitTest hitTest() const { return hitTest_; }
    // What the hit test reads; each is set only for its own test.
    engine::Collider2D* collider() const { return collider_.get(); }
    engine::MeshRenderer* meshRenderer() const { return meshRenderer_.get(); }
    engine::BoneAnimation* boneAnimation() const { return boneAnimation_.get(); }
    ObjectSize* objectSize() const { return objectSize_.get(); }

    // Screen pixels of the last touch that hit the object.
    engine::Vec2 touchPosition() const { return touchPosition_; }
    void setTouchPosition(engine::Vec2 p) { touchPosition_ = p; }
    // The object's world position when the last touch that hit it began.
    engine::Vec3 startPosition() const { return startPosition_; }
    void setStartPosition(engine::Vec3 p) { startPosition_ = p; }
    // The world point of the dragging finger at its last move.
    engine::Vec2 fingerPoint() const { return fingerPoint_; }
    void setFingerPoint(engine::Vec2 p) { fingerPoint_ = p; }
    // The finger of the last touch that hit the object (0: the mouse).
    int fingerId() const { return fingerId_; }
    void setFingerId(int id) { fingerId_ = id; }
    // Whether the object follows the finger that touches it.
    bool draggable() const { return draggable_; }
    void setDraggable(bool draggable) { draggable_ = draggable; }

    // Where the object is now, at the depth it had when the touch began.
    engine::Vec3 dropPosition() const;

private:
    engine::Ref<engine::GameObject> object_;
    engine::Ref<engine::Component> component_;
    HitTest hitTest_;
    engine::Ref<engine::Collider2D> collider_;
    engine::Ref<engine::MeshRenderer> meshRenderer_;
    engine::Ref<engine::BoneAnimation> boneAnimation_;
    engine::Ref<ObjectSize> objectSize_;
    engine::Vec2 touchPosition_;
    engine::Vec3 startPosition_;
    engine::Vec2 fingerPoint_;
    int fingerId_ = 0;
    bool draggable_;
};
