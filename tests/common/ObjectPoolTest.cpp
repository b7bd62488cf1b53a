#include <gtest/gtest.h>

#include "common/ObjectPool.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

struct PooledItem : Pooled {};

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        pool = &scene.createObject("pool").addComponent<ObjectPool>();
        for (int i = 0; i < 3; ++i)
            pool->templates.push_back(makeTemplate(
                "item" + std::to_string(i), [](GameObject& o) { o.addComponent<PooledItem>(); }));
    }
    Scene scene;
    ObjectPool* pool = nullptr;
};

}  // namespace

TEST_F(ObjectPoolTest, HandsOutOldestParkedThenMakesNew) {
    Pooled* made = pool->take(2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->templateId(), 2);
    EXPECT_EQ(made->pool(), pool);
    EXPECT_EQ(made->gameObject().name(), "item2");

    Pooled* o = pool->take(2);
    Pooled* p = pool->take(2);
    pool->putBack(o, 2, true);
    pool->putBack(p, 2, true);
    EXPECT_EQ(pool->take(2), o);
    EXPECT_EQ(pool->take(2), p);
    Pooled* fresh = pool->take(2);
    EXPECT_NE(fresh, o);
    EXPECT_NE(fresh, p);
    EXPECT_EQ(scene.objectCount(), 5u);
}

TEST_F(ObjectPoolTest, ParkingDeactivatesByDefaultAndHandingOutActivates) {
    Pooled* o = pool->take(0);
    pool->putBack(o, 0);
    EXPECT_FALSE(o->gameObject().activeSelf());
    EXPECT_EQ(pool->parkedLists()[0].size(), 1u);
    EXPECT_EQ(pool->take(0), o);
    EXPECT_TRUE(o->gameObject().activeSelf());
    EXPECT_TRUE(pool->parkedLists()[0].empty());
}

TEST_F(ObjectPoolTest, ArrayIsMadeOnceFromTheTemplateCount) {
    EXPECT_EQ(pool->parkedLists().size(), 3u);
    pool->templates.push_back(
        makeTemplate("late", [](GameObject& o) { o.addComponent<PooledItem>(); }));
    EXPECT_EQ(pool->parkedLists().size(), 3u);
}
