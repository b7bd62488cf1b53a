// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "common/ObjectPool.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Checks a pool that makes objects from templates, takes them back and hands them out again, with
// an empty component type standing in for a real one. A template's index is its id, and parked
// objects wait in one list per id.
struct PooledItem : Pooled {};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gives ids 0 to 2, with the object names item0 to item2.
        for (int i = 0; i < 3; ++i)
            pool.templates.push_back(makeTemplate(
                "item" + std::to_string(i), [](GameObject& o) { o.addComponent<PooledItem>(); }));
    }
    Scene scene;
    ObjectPool<PooledItem> pool;
};

}  // namespace

TEST_F(ObjectPoolTest, HandsOutOldestParkedThenMakesNew) {
    // Nothing is parked yet, so this makes a new object; it stays out for the rest of the test.
    PooledItem* made = pool.take(scene, 2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->templateId(), 2);
    EXPECT_EQ(made->gameObject().name(), "item2");

    PooledItem* o = pool.take(scene, 2);
    PooledItem* p = pool.take(scene, 2);
    pool.putBack(o, true);
    pool.putBack(p, true);
    // First parked, first out: o was put back before p.
    EXPECT_EQ(pool.take(scene, 2), o);
    EXPECT_EQ(pool.take(scene, 2), p);
    PooledItem* fresh = pool.take(scene, 2);
    EXPECT_NE(fresh, o);
    EXPECT_NE(fresh, p);
    // made, o, p and fresh; handing out parked objects created none.
    EXPECT_EQ(scene.objectCount(), 4u);
}

TEST_F(ObjectPoolTest, ParkingDeactivatesByDefaultAndHandingOutActivates) {
    PooledItem* o = pool.take(scene, 0);
    pool.putBack(o);
    EXPECT_FALSE(o->gameObject().activeSelf());
    EXPECT_EQ(pool.parkedLists()[0].size(), 1u);
    EXPECT_EQ(pool.take(scene, 0), o);
    EXPECT_TRUE(o->gameObject().activeSelf());
    EXPECT_TRUE(pool.parkedLists()[0].empty());
}

TEST_F(ObjectPoolTest, ATemplateWithoutThePooledComponentIsRefused) {
    pool.templates.push_back(makeTemplate("plain", [](GameObject&) {}));
    // Calling it twice shows that the lists are matched to the templates once and do not grow with
    // each call.
    pool.parkedLists();
    EXPECT_EQ(pool.parkedLists().size(), 4u);
    EXPECT_EQ(pool.take(scene, 3), nullptr);
    // Destruction waits for the flush, so the refused object can only be looked for afterwards.
    scene.flushDestroys();
    EXPECT_EQ(scene.find("plain"), nullptr);
}

TEST_F(ObjectPoolTest, IdsOfNoTemplateAreRefusedAndALaterTemplateGetsItsList) {
    EXPECT_EQ(pool.parkedLists().size(), 3u);
    // Below the range, one past the last id, and far beyond it.
    for (const int id : {-1, 3, 70}) {
        EXPECT_EQ(pool.take(scene, id), nullptr) << id;
        EXPECT_EQ(pool.takeParked(id), nullptr) << id;
        EXPECT_EQ(pool.makeNew(scene, id), nullptr) << id;
    }
    EXPECT_EQ(pool.takeParked(0), nullptr);  // nothing parked yet
    EXPECT_EQ(scene.objectCount(), 0u);

    // Added after the lists were already built for three templates, so id 3, refused above,
    // becomes valid and needs a list before anything can be parked under it.
    pool.templates.push_back(
        makeTemplate("late", [](GameObject& o) { o.addComponent<PooledItem>(); }));
    PooledItem* late = pool.take(scene, 3);
    ASSERT_NE(late, nullptr);
    pool.putBack(late);
    EXPECT_EQ(pool.parkedLists().size(), 4u);
    EXPECT_EQ(pool.takeParked(3), late);
}
