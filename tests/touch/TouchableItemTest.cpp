// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <vector>

#include "TouchFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "touch/TouchableItem.h"

using namespace touch_test;

namespace {

// Records the overridable reports.
struct Recorder : TouchableItem {
    std::vector<std::string> reports;
    void touchDown() override { reports.emplace_back("down"); }
    void touchDownOutside() override { reports.emplace_back("down outside"); }
    void touchUp() override { reports.emplace_back("up"); }
    void touchUpOutside() override { reports.emplace_back("up outside"); }
};

using Reports = std::vector<std::string>;

// Gives each test one square of 20 units at the origin that records its reports, so points up to
// 10 from the centre in x and y are on it.
class TouchableItemTest : public TouchTest {
protected:
    Recorder& item = square("Item", {0, 0, 0}).addComponent<Recorder>();
    void SetUp() override { item.setHitTest(HitTest::Mesh); }
};

}  // namespace

TEST_F(TouchableItemTest, PressesOnAndOffTheItemWithTheMouse) {
    mouseDown({5, 5});
    frame();
    mouseUp({50, 0});
    frame();
    EXPECT_EQ(item.reports, (Reports{"down", "up outside"}));
    // The place of the press is kept apart from that of the release and survives it.
    EXPECT_EQ(item.touchPosition(), screenOf({5, 5}));
    EXPECT_EQ(item.releasePosition(), screenOf({50, 0}));

    // Edges count; a press and its release in one frame report both, the start first.
    item.reports.clear();
    mouseDown({10, 10});
    // No frame() between press and release, so both arrive in the same frame.
    mouseUp({10, 10});
    frame();
    mouseDown({-40, 0});
    frame();
    EXPECT_EQ(item.reports, (Reports{"down", "up", "down outside"}));
    // The later press leaves the last release position as it was.
    EXPECT_EQ(item.releasePosition(), screenOf({10, 10}));
}

TEST_F(TouchableItemTest, AFilledHandlerListReplacesItsOperation) {
    std::vector<GameObject*> ups;
    item.onTouchUp().add([&](GameObject& o) { ups.push_back(&o); });
    mouseDown({0, 0});
    frame();
    mouseUp({0, 0});
    frame();
    // The handler took the place of touchUp(), so no "up" is recorded, while the down, whose list
    // is empty, still reaches its operation.
    EXPECT_EQ(item.reports, (Reports{"down"}));
    EXPECT_EQ(ups, (std::vector<GameObject*>{&item.gameObject()}));
}

TEST_F(TouchableItemTest, OnAHandheldOnlyTheFirstTouchCountsAndACancelEndsThePressOff) {
    input.setDevice(DeviceType::Handheld);
    // The mouse is not read there.
    mouseDown({0, 0});
    // Off the item, while the mouse is pressed on it: reading the mouse would record a "down"
    // instead.
    finger(1, {60, 0}, TouchPhase::Began);
    frame();
    finger(1, {60, 0}, TouchPhase::Stationary);
    finger(2, {0, 0}, TouchPhase::Began);  // a second finger on the item
    frame();
    EXPECT_EQ(item.reports, (Reports{"down outside"}));

    // Removes both fingers, so that finger 3 becomes the first touch.
    input.next().touches.clear();
    frame();
    finger(3, {1, 1}, TouchPhase::Began);
    frame();
    finger(3, {1, 1}, TouchPhase::Cancelled);
    frame();
    // The cancel happens over the item and still counts as a release outside it; its position is
    // stored all the same.
    EXPECT_EQ(item.reports, (Reports{"down outside", "down", "up outside"}));
    EXPECT_EQ(item.releasePosition(), screenOf({1, 1}));
}

TEST_F(TouchableItemTest, ColliderTestUsesTheItemsOwnShapeEvenOverABackdrop) {
    // A backdrop made first covers the whole screen; the item is a diamond.
    scene.createObject("Backdrop").addComponent<BoxCollider2D>(Vec2{256, 128});
    GameObject& diamond = scene.createObject("Diamond");
    diamond.transform().setPosition({50, 0, 0});
    diamond.addComponent<PolygonCollider2D>(
        std::vector<Vec2>{{0, -20}, {20, 0}, {0, 20}, {-20, 0}});
    auto& item2 = diamond.addComponent<Recorder>();
    item2.setHitTest(HitTest::Collider);

    EXPECT_TRUE(item2.isTouchedAt(screenOf({50, 0})));
    // The point is 15 off in x and y. The box reaches 20 each way, but the diamond ends where the
    // two offsets add up to 20, and here they make 30.
    EXPECT_FALSE(item2.isTouchedAt(screenOf({65, 15})));  // in its box, off its shape
    // While game time stands still the box around the collider counts.
    Time::setTimeScale(0);
    EXPECT_TRUE(item2.isTouchedAt(screenOf({65, 15})));
    // The box ends at x = 70, so 75 misses it too.
    EXPECT_FALSE(item2.isTouchedAt(screenOf({75, 0})));
    // The time scale is global, so it is put back for the code that runs afterwards.
    Time::setTimeScale(1);

    item2.setHitTest(HitTest::None);
    EXPECT_FALSE(item2.isTouchedAt(screenOf({50, 0})));
}

TEST_F(TouchableItemTest, AHandlerThatDestroysTheItemEndsItsFrame) {
    int downs = 0, ups = 0;
    item.onTouchDown().add([&](GameObject& o) {
        ++downs;
        scene.destroy(o);
    });
    item.onTouchUp().add([&](GameObject&) { ++ups; });
    mouseDown({0, 0});
    // Queued for the same frame as the press, so the release would be reported there if the item
    // went on after its handler destroyed it.
    mouseUp({0, 0});
    frame();
    // A second frame shows that no late report follows either.
    frame();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
}
