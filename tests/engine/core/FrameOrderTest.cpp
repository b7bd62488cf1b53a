// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Records the order in which a scene frame reaches a service's hooks and a component's callbacks.
// Hooks and Actor append to this one list, which outlives the test body, so the test empties it
// first. Two frames are run because the routine started in the first resumes only in the second.
std::vector<std::string> order;

struct Hooks : Service {
    void beginFrame() override { order.push_back("input"); }
    void fixedStep(float) override { order.push_back("fixed"); }
    void lateUpdate(float, float) override { order.push_back("tweens"); }
    void endFrame() override { order.push_back("draw"); }
};

struct Actor : Component {
    void start() override { order.push_back("start"); }
    void update() override {
        order.push_back("update");
        // Scheduling happens once, so the second frame shows the routine resuming without another
        // delayed call.
        if (!scheduled) {
            scheduled = true;
            invoke("Later", 0, [] { order.push_back("delayed"); });
            startRoutine(waitOnce());
        }
    }
    void onDestroy() override { order.push_back("destroy"); }
    Routine waitOnce() {
        co_await nextFrame();
        order.push_back("routine");
        // Only a request: "destroy" is recorded later, between "tweens" and "draw".
        scene().destroy(gameObject());
    }
    bool scheduled = false;
};

}  // namespace

TEST(FrameOrder, StepsRunInTheDocumentedOrder) {
    order.clear();
    Scene scene;
    scene.addService<Hooks>();
    scene.createObject("actor").addComponent<Actor>();
    scene.frame(0.02f);
    scene.frame(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{
                         "input", "fixed", "start", "update", "delayed", "tweens", "draw",  //
                         "input", "fixed", "update", "routine", "tweens", "destroy", "draw"}));
}
