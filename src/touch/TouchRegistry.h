// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A registry of touchable objects. Code that owns objects has them watched,
// each with a hit test and whether it may be dragged. Every frame the registry
// reads the touches (on a desktop: the mouse, as finger 0), finds the watched
// objects under a touch when it begins and when it ends, records on each where
// and by which finger it was touched, lets draggable ones follow their finger
// in front of the rest, and calls its handlers; the owner reads which objects
// were hit from touched() and released().
//
// Per frame, for the mouse or each touch (only the first unless multi-touch is
// on): first the objects that finger drags follow it, then a touch that began
// is tested, then one that ended: it releases what its finger dragged and is
// tested too. So a dragged object stays put on the frame its touch begins,
// follows from the next, and on the frame its touch ends moves once more
// before it is let go. A cancelled touch releases its drags and counts as
// ending on no object. While paused, nothing moves and no handler runs.
//
// touched() and released() describe the latest began or ended event only;
// keep a copy to keep them. One record may be in every list at once.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"
#include "touch/HandlerList.h"
#include "touch/TouchPick.h"
#include "touch/WatchedObject.h"

struct WatchDef {
    std::optional<HitTest> hitTest{};  // none: the registry's default
    engine::Component* component = nullptr;
    bool draggable = false;
};

class TouchRegistry : public engine::Component {
public:
    using Handlers = HandlerList<>;
    using Records = std::vector<std::shared_ptr<WatchedObject>>;

    // After a touch began on at least one object; after one ended on at least
    // one; after one ended on none; after a dragged object moved.
    Handlers& onTouchDown() { return onTouchDown_; }
    Handlers& onTouchUp() { return onTouchUp_; }
    Handlers& onTouchUpOutside() { return onTouchUpOutside_; }
    Handlers& onMoveObject() { return onMoveObject_; }
    // May correct where a dragged object goes (a world position); none: as the finger says.
    void setDragCorrection(std::function<engine::Vec3(engine::Vec3)> correct) {
        dragCorrection_ = std::move(correct);
    }

    HitTest defaultHitTest() const { return defaultHitTest_; }
    void setDefaultHitTest(HitTest test) { defaultHitTest_ = test; }
    TouchPick pick() const { return pick_; }
    void setPick(TouchPick pick) { pick_ = pick; }
    bool multiTouch() const { return multiTouch_; }
    void setMultiTouch(bool on) { multiTouch_ = on; }
    // How far in front of the main camera dragged objects are brought (world
    // units along z); each further dragged object comes 0.01 nearer.
    float frontDistance() const { return frontDistance_; }
    void setFrontDistance(float distance) { frontDistance_ = distance; }
    bool paused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }

    // Watches the object; false (and nothing changes) when it is watched already.
    bool watch(engine::GameObject& object, WatchDef def = {});
    bool watch(std::shared_ptr<WatchedObject> record);
    // Stops watching the object; a drag of it goes on until its finger lifts.
    void unwatch(const engine::GameObject& object);
    void unwatchAll();

    const Records& watched() const { return watched_; }
    // Hit by the latest began or ended event (after the pick).
    const Records& touched() const { return touched_; }
    // Let go by the latest ended event, the latest dragged first.
    const Records& released() const { return released_; }
    const Records& dragged() const { return dragged_; }

    // Whether the screen point (pixels, origin bottom left) lies on the
    // record's object by its hit test; false without a main camera.
    bool hits(engine::Vec2 screen, const WatchedObject& record) const;
    // The record's centre in the world, as the nearest-centre pick compares it
    // with the touch's world point.
    engine::Vec2 centerOf(const WatchedObject& record) const;
    // Handles one touch event (began, ended or cancelled) without calling the
    // handlers: true when it hit at least one object. Cost: a hit test of
    // every watched object.
    bool handleTouch(engine::Vec2 screen, int fingerId, engine::TouchPhase phase);

    void update() override;

private:
    // Picks one of touched_ by pick_.
    void pickOne(engine::Vec2 world);
    void startDrag(const std::shared_ptr<WatchedObject>& record);
    void releaseDrags(int fingerId);
    // False when a handler destroyed the registry.
    bool moveDragged(engine::Vec2 screen, int fingerId);
    void move(engine::Vec2 screen, WatchedObject& record);

    Handlers onTouchDown_;
    Handlers onTouchUp_;
    Handlers onTouchUpOutside_;
    Handlers onMoveObject_;
    std::function<engine::Vec3(engine::Vec3)> dragCorrection_;
    HitTest defaultHitTest_ = HitTest::None;
    TouchPick pick_ = TouchPick::All;
    bool multiTouch_ = false;
    float frontDistance_ = 1;
    bool paused_ = false;
    Records watched_;
    Records touched_;
    Records released_;
    Records dragged_;
};
