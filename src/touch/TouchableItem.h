// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes one scene object touchable by itself, without a registry. Every frame
// it looks at the left mouse button (on a desktop) or at the first touch
// (elsewhere) and reports a press that begins on or off its object, and one
// that ends on or off it. It keeps no press between frames: the start and the
// end of a press are judged each on its own frame (both in one frame: the
// start first). A cancelled touch ends the press as one that ended elsewhere.
//
// Each report goes to its handler list when that holds handlers, called with
// the item's own object; only when the list is empty does the overridable
// operation of the same name run instead (a derived class's behaviour).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "touch/HandlerList.h"
#include "touch/HitTest.h"

class TouchableItem : public engine::Component {
public:
    using Handlers = HandlerList<engine::GameObject&>;

    Handlers& onTouchDown() { return onTouchDown_; }
    Handlers& onTouchDownOutside() { return onTouchDownOutside_; }
    Handlers& onTouchUp() { return onTouchUp_; }
    Handlers& onTouchUpOutside() { return onTouchUpOutside_; }

    HitTest hitTest() const { return hitTest_; }
    void setHitTest(HitTest test) { hitTest_ = test; }

    // Screen pixels (origin bottom left) of the last press that began on the
    // object, and of the last press end on or off it.
    engine::Vec2 touchPosition() const { return touchPosition_; }
    engine::Vec2 releasePosition() const { return releasePosition_; }

    // Whether the screen point lies on the object by hitTest():
    //   Collider: any 2D collider of the object itself covers the point's world
    //             point (while game time stands still: the box around it does);
    //   Mesh, SkinnedMesh: the world box of the first mesh renderer or bone
    //             animation on the object or its children covers it, edges in;
    //   None, ObjectSize: never.
    // False without a main camera.
    bool isTouchedAt(engine::Vec2 screen) const;

    void update() override;

protected:
    virtual void touchDown() {}
    virtual void touchDownOutside() {}
    virtual void touchUp() {}
    virtual void touchUpOutside() {}

private:
    // False when the report destroyed the item.
    bool press(engine::Vec2 at);
    void release(engine::Vec2 at, bool cancelled);
    // Reports to the handlers or the operation; false when that destroyed the item.
    bool report(Handlers& handlers, void (TouchableItem::*operation)());

    Handlers onTouchDown_;
    Handlers onTouchDownOutside_;
    Handlers onTouchUp_;
    Handlers onTouchUpOutside_;
    HitTest hitTest_ = HitTest::None;
    engine::Vec2 touchPosition_;
    engine::Vec2 releasePosition_;
};
