#include <gtest/gtest.h>

#include "common/ObjectPoolControllerList.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

struct Pooled : ObjectPoolItemList {};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = &scene.createObject("pool").addComponent<ObjectPoolControllerList>();
        for (int i = 0; i < 3; ++i)
            pool->templateObjectList.push_back(makeTemplate(
                "item" + std::to_string(i), [](GameObject& o) { o.addComponent<Pooled>(); }));
    }
    Scene scene;
    ObjectPoolControllerList* pool = nullptr;
};

}  // namespace

TEST_F(ObjectPoolTest, HandsOutOldestParkedThenMakesNew) {
    ObjectPoolItemList* made = pool->getObject(2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->ObjectTemplateId(), 2);
    EXPECT_EQ(made->ObjectPool(), pool);
    EXPECT_EQ(made->gameObject().name(), "item2");

    ObjectPoolItemList* o = pool->getObject(2);
    ObjectPoolItemList* p = pool->getObject(2);
    pool->addObject(o, 2, true);
    pool->addObject(p, 2, true);
    EXPECT_EQ(pool->getObject(2), o);
    EXPECT_EQ(pool->getObject(2), p);
    ObjectPoolItemList* fresh = pool->getObject(2);
    EXPECT_NE(fresh, o);
    EXPECT_NE(fresh, p);
    EXPECT_EQ(scene.objectCount(), 5u);
}

TEST_F(ObjectPoolTest, ParkingDeactivatesByDefaultAndHandingOutActivates) {
    ObjectPoolItemList* o = pool->getObject(0);
    pool->addObject(o, 0);
    EXPECT_FALSE(o->gameObject().activeSelf());
    EXPECT_EQ(pool->List_ObjectArray()[0].size(), 1u);
    EXPECT_EQ(pool->getObject(0), o);
    EXPECT_TRUE(o->gameObject().activeSelf());
    EXPECT_TRUE(pool->List_ObjectArray()[0].empty());
}

TEST_F(ObjectPoolTest, ArrayIsMadeOnceFromTheTemplateCount) {
    EXPECT_EQ(pool->List_ObjectArray().size(), 3u);
    pool->templateObjectList.push_back(
        makeTemplate("late", [](GameObject& o) { o.addComponent<Pooled>(); }));
    EXPECT_EQ(pool->List_ObjectArray().size(), 3u);
}
