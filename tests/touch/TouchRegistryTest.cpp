// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "TouchFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/AtlasSprite.h"
#include "touch/TouchRegistry.h"

using namespace touch_test;

namespace {

// Checks which watched objects a touch hits, how drags follow their fingers and in which order the
// handlers run. Most tests queue mouse or finger input with the base class's helpers and then call
// frame(), which lets the registry read it; a few call handleTouch or hits directly. The handlers
// append a word each to one shared list, so comparing that list checks both the number of reports
// and their order. Watched squares are tested by their mesh unless a test asks for something else.
class TouchRegistryTest : public TouchTest {
protected:
    // The body runs after the registry and the event list are built, so the handlers can refer to
    // both.
    TouchRegistryTest() {
        registry.setDefaultHitTest(HitTest::Mesh);
        registry.onTouchDown().add([this] { events.emplace_back("down"); });
        registry.onTouchUp().add([this] { events.emplace_back("up"); });
        registry.onTouchUpOutside().add([this] { events.emplace_back("up outside"); });
        registry.onMoveObject().add([this] { events.emplace_back("move"); });
    }

    // Keeps the order of the records, which the tests compare as well.
    static std::vector<GameObject*> objectsOf(const TouchRegistry::Records& records) {
        std::vector<GameObject*> out;
        for (const auto& r : records) out.push_back(r->object());
        return out;
    }
    // Leaves out z, which a drag changes on its own account.
    Vec2 at(const GameObject& o) const { return o.transform().position().xy(); }

    TouchRegistry& registry = scene.createObject("Registry").addComponent<TouchRegistry>();
    std::vector<std::string> events;
};

using Objects = std::vector<GameObject*>;
using Events = std::vector<std::string>;

}  // namespace

TEST_F(TouchRegistryTest, WatchingTwiceChangesNothingAndAnEmptyRegistryOnlyEndsOutside) {
    GameObject& a = square("A", {0, 0, 0});
    EXPECT_TRUE(registry.watch(a));
    // The options of the second call are dropped along with it: the checks below still find the
    // mesh test and no dragging.
    EXPECT_FALSE(registry.watch(a, {.hitTest = HitTest::Collider, .draggable = true}));
    ASSERT_EQ(registry.watched().size(), 1u);
    EXPECT_EQ(registry.watched()[0]->hitTest(), HitTest::Mesh);
    EXPECT_FALSE(registry.watched()[0]->draggable());

    registry.unwatchAll();
    mouseDown({0, 0});
    frame();
    mouseUp({0, 0});
    frame();
    // The press on nothing reports no event; only the release does.
    EXPECT_EQ(events, (Events{"up outside"}));
}

TEST_F(TouchRegistryTest, PicksAmongOverlappingHits) {
    GameObject& back = square("Back", {0, 0, 5});
    GameObject& front = square("Front", {8, 0, 1});
    GameObject& level = square("Level", {-8, 0, 1});  // as near as Front, watched later
    for (GameObject* o : {&back, &front, &level}) registry.watch(*o);

    // The point is inside all three squares. Back's centre is 1 unit away, Front's 7 and Level's
    // 9, while the camera at z = -10 sees Front and Level at z = 1 before Back at z = 5.
    const Vec2 p = screenOf({1, 0});
    struct Case {
        TouchPick pick;
        Objects touched;
    } cases[] = {
        {TouchPick::All, {&back, &front, &level}},
        {TouchPick::Front, {&front}},
        {TouchPick::NearestCentre, {&back}},
    };
    for (const Case& c : cases) {
        registry.setPick(c.pick);
        EXPECT_TRUE(registry.handleTouch(p, 0, TouchPhase::Began));
        // The list is not cleared between the cases, so each began touch has to replace the hits
        // of the one before.
        EXPECT_EQ(objectsOf(registry.touched()), c.touched) << static_cast<int>(c.pick);
    }
    registry.setPick(TouchPick::NearestCentre);
    // Level's centre is 3 units away and Back's 5; Front starts at x = -2 and is not hit.
    registry.handleTouch(screenOf({-5, 0}), 0, TouchPhase::Began);
    EXPECT_EQ(objectsOf(registry.touched()), Objects{&level});

    // The touch's record: where, by which finger, and the start on a began event only.
    registry.setPick(TouchPick::All);
    registry.handleTouch(screenOf({2, 3}), 4, TouchPhase::Ended);
    // Back was watched first and so comes first among the hits.
    const WatchedObject& r = *registry.touched()[0];
    EXPECT_EQ(r.touchPosition(), screenOf({2, 3}));
    EXPECT_EQ(r.fingerId(), 4);
    EXPECT_EQ(r.fingerPoint(), (Vec2{2, 3}));
    // The start is the object's own place with its depth, not the point where the finger went
    // down.
    EXPECT_EQ(r.startPosition(), (Vec3{0, 0, 5}));
}

TEST_F(TouchRegistryTest, ADraggedObjectFollowsFromTheNextFrameInFrontAndMovesOnceMoreAsItIsLetGo) {
    GameObject& a = square("A", {0, 0, 0});
    registry.watch(a, {.draggable = true});
    mouseDown({5, 0});
    frame();
    // The press only takes hold, 5 units right of the object's centre; the object does not shift
    // in that frame.
    EXPECT_EQ(at(a), (Vec2{0, 0}));
    EXPECT_EQ(events, (Events{"down"}));
    ASSERT_EQ(objectsOf(registry.dragged()), Objects{&a});
    // In front of the rest, and still in front of the camera's eye.
    const float z = a.transform().position().z;
    EXPECT_LT(z, 0);
    EXPECT_GT(z, -10);

    mouseTo({15, 10});
    frame();
    EXPECT_EQ(at(a), (Vec2{10, 10}));  // keeps the finger's offset
    mouseTo({15, 10});
    frame();
    EXPECT_EQ(events, (Events{"down", "move"}));  // no move without a shift

    mouseUp({25, 10});
    frame();
    EXPECT_EQ(at(a), (Vec2{20, 10}));
    // The release is 10 units further on, so the object first moves to 20 and only then is the up
    // reported.
    EXPECT_EQ(events, (Events{"down", "move", "move", "up"}));
    EXPECT_TRUE(registry.dragged().empty());
    EXPECT_EQ(objectsOf(registry.released()), Objects{&a});
    // The depth is back at 0, although the object was brought forward while dragged.
    EXPECT_EQ(registry.released()[0]->dropPosition(), (Vec3{20, 10, 0}));
    mouseTo({50, 40});
    frame();
    EXPECT_EQ(at(a), (Vec2{20, 10}));
}

TEST_F(TouchRegistryTest, EachFingerDragsItsOwnAndOnlyTheFirstCountsWithoutMultiTouch) {
    // Fingers are read only on a handheld; the fixture starts as a desktop with a mouse.
    input.setDevice(DeviceType::Handheld);
    GameObject& a = square("A", {-50, 0, 0});
    GameObject& b = square("B", {50, 0, 0});
    registry.watch(a, {.draggable = true});
    registry.watch(b, {.draggable = true});

    finger(1, {-50, 0}, TouchPhase::Began);
    finger(2, {50, 0}, TouchPhase::Began);
    frame();
    EXPECT_EQ(objectsOf(registry.dragged()), Objects{&a});  // the second finger is not read

    // Both fingers are now lifted and put down again, finger 1 first, so that A stands before B in
    // the list of drags.
    registry.setMultiTouch(true);
    finger(1, {-50, 0}, TouchPhase::Ended);
    frame();
    finger(1, {-50, 0}, TouchPhase::Began);
    finger(2, {50, 0}, TouchPhase::Moved);
    frame();
    finger(2, {50, 0}, TouchPhase::Ended);
    frame();
    finger(2, {50, 0}, TouchPhase::Began);
    frame();
    EXPECT_EQ(objectsOf(registry.dragged()), (Objects{&a, &b}));

    finger(1, {-40, 10}, TouchPhase::Moved);
    finger(2, {40, -10}, TouchPhase::Moved);
    frame();
    // Each finger pressed at its object's centre, so the object ends up exactly under it.
    EXPECT_EQ(at(a), (Vec2{-40, 10}));
    EXPECT_EQ(at(b), (Vec2{40, -10}));

    // Ending one finger lets go of its object only, which came along under it.
    finger(2, {0, -45}, TouchPhase::Ended);
    frame();
    EXPECT_EQ(objectsOf(registry.released()), Objects{&b});
    EXPECT_EQ(objectsOf(registry.dragged()), Objects{&a});
    EXPECT_EQ(events.back(), "up");
    EXPECT_EQ(at(b), (Vec2{0, -45}));
}

TEST_F(TouchRegistryTest, DragsEndWithTheirFingerAfterUnwatchingAndOnACancel) {
    input.setDevice(DeviceType::Handheld);
    GameObject& a = square("A", {0, 0, 0});
    registry.watch(a, {.draggable = true});

    // Watched no more: the drag still ends with its finger, on no watched object.
    finger(1, {0, 0}, TouchPhase::Began);
    frame();
    registry.unwatchAll();
    finger(1, {10, 0}, TouchPhase::Ended);
    frame();
    EXPECT_TRUE(registry.dragged().empty());
    EXPECT_EQ(objectsOf(registry.released()), Objects{&a});
    // The last 10 units still count as a move. With nothing watched any more, the release is then
    // reported as outside.
    EXPECT_EQ(events, (Events{"down", "move", "up outside"}));
    finger(2, {30, 0}, TouchPhase::Began);
    frame();
    finger(2, {40, 0}, TouchPhase::Moved);
    frame();
    // Finger 2 went down at x = 30, off the square that now spans 0 .. 20, and the ended drag does
    // not pick it up.
    EXPECT_EQ(at(a), (Vec2{10, 0}));

    // A cancelled touch lets go too, as a touch that ended on nothing.
    input.next().touches.clear();
    registry.watch(a, {.draggable = true});
    events.clear();
    finger(3, {10, 0}, TouchPhase::Began);
    frame();
    finger(3, {12, 0}, TouchPhase::Cancelled);
    frame();
    EXPECT_TRUE(registry.dragged().empty());
    EXPECT_EQ(objectsOf(registry.released()), Objects{&a});
    // A has followed to x = 12 and is right under the finger, yet a cancel is reported as outside.
    EXPECT_EQ(events, (Events{"down", "move", "up outside"}));
}

TEST_F(TouchRegistryTest, PausedNothingMovesAndNoHandlerRuns) {
    GameObject& a = square("A", {0, 0, 0});
    registry.watch(a, {.draggable = true});
    mouseDown({0, 0});
    frame();
    registry.setPaused(true);
    mouseTo({30, 0});
    frame();
    mouseUp({30, 0});
    frame();
    EXPECT_EQ(at(a), (Vec2{0, 0}));
    EXPECT_EQ(events, (Events{"down"}));
    // The release came during the pause and was not acted on, so the object still counts as
    // dragged.
    EXPECT_EQ(objectsOf(registry.dragged()), Objects{&a});
}

TEST_F(TouchRegistryTest, ADragCorrectionDecidesWhereTheObjectGoes) {
    GameObject& a = square("A", {0, 0, 0});
    registry.watch(a, {.draggable = true});
    registry.setDragCorrection([](Vec3 p) { return Vec3{std::min(p.x, 20.0f), p.y, p.z}; });
    mouseDown({0, 0});
    frame();
    mouseTo({50, 5});
    frame();
    // The finger asks for (50, 5) and the correction caps x at 20, leaving y alone.
    EXPECT_EQ(at(a), (Vec2{20, 5}));
    // The correction that changes nothing is as none.
    registry.setDragCorrection([](Vec3 p) { return p; });
    mouseTo({60, 5});
    frame();
    // The finger's shift of 10 is added to where the object really is, 20, which gives 30 and not
    // 60. What an earlier correction held back is not made up for later.
    EXPECT_EQ(at(a), (Vec2{30, 5}));
}

TEST_F(TouchRegistryTest, HitTestsByTheObjectsOwnColliderAndMeasuredSize) {
    // Covers the whole screen and is made first, so a test that took just any collider under the
    // point would find this one.
    scene.createObject("Backdrop").addComponent<BoxCollider2D>(Vec2{256, 128});
    GameObject& ball = scene.createObject("Ball");
    ball.transform().setPosition({40, 0, 0});
    ball.addComponent<CircleCollider2D>(10.0f);
    // The record is made by hand and never watched, since hits() and centerOf() work on the record
    // they are given.
    const WatchedObject byCollider(ball, HitTest::Collider);
    // The point is 5 off in x and y, about 7.1 from the centre and within the radius of 10; the
    // next one is 9 off in both, about 12.7.
    EXPECT_TRUE(registry.hits(screenOf({45, 5}), byCollider));
    EXPECT_FALSE(registry.hits(screenOf({49, 9}), byCollider));  // in its box, off the circle
    EXPECT_EQ(registry.centerOf(byCollider), (Vec2{40, 0}));

    GameObject& card = scene.createObject("Card");
    card.transform().setPosition({-40, 0, 0});
    auto& sprite = card.addComponent<AtlasSprite>(AtlasSpriteDef{.size = {10, 20}});
    card.addComponent<ObjectSize>().setSprites({&sprite});
    const WatchedObject bySize(card, HitTest::ObjectSize);
    // The card spans x -45 .. -35 and y -10 .. 10.
    EXPECT_TRUE(registry.hits(screenOf({-45, -10}), bySize));  // left and bottom edges in
    EXPECT_FALSE(registry.hits(screenOf({-35, 0}), bySize));   // the right edge out
    EXPECT_EQ(registry.centerOf(bySize), (Vec2{-40, 0}));

    // A test whose part the object lacks never hits.
    const WatchedObject noMesh(ball, HitTest::Mesh);
    EXPECT_FALSE(registry.hits(screenOf({40, 0}), noMesh));
    const WatchedObject none(ball, HitTest::None);
    EXPECT_FALSE(registry.hits(screenOf({40, 0}), none));
}
