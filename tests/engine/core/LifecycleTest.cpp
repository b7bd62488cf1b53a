// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Checks the life of objects and components in a Scene: when callbacks run, when destroys and
// loads take effect, and what handles, messages and services see meanwhile. Recorder and other
// helpers append words to this shared list, which tests compare whole where order matters and
// count where it does not. Scene::frame drives starts and updates, while flushDestroys carries out
// pending destroys without a frame. Several tests empty the list midway to look at a later stretch
// alone.
std::vector<std::string> calls;

// Puts its tag before each callback's name, so that several components can be told apart in one
// list.
struct Recorder : Component {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    void awake() override { calls.push_back(tag + ".awake"); }
    void onEnable() override { calls.push_back(tag + ".enable"); }
    void start() override { calls.push_back(tag + ".start"); }
    void update() override { calls.push_back(tag + ".update"); }
    void onDisable() override { calls.push_back(tag + ".disable"); }
    void onDestroy() override { calls.push_back(tag + ".destroy"); }
};

struct Spawner : Component {
    void update() override {
        // Without this flag each frame would add another Recorder with the same tag, and its calls
        // would blur the expected list.
        if (!spawned) {
            spawned = true;
            scene().createObject("spawned").addComponent<Recorder>("new");
        }
    }
    bool spawned = false;
};

class LifecycleTest : public ::testing::Test {
protected:
    // The list outlives each fixture, so what one test leaves behind would show up in the next.
    void SetUp() override { calls.clear(); }
    Scene scene;
};

}  // namespace

TEST_F(LifecycleTest, OrderAcrossFramesAndDestroy) {
    GameObject& o = scene.createObject("o");
    o.addComponent<Recorder>("r");
    // Awake and enable run within addComponent; start waits for a frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.awake", "r.enable"}));
    scene.frame(0.02f);
    scene.frame(0.02f);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update", "r.update"}));

    calls.clear();
    scene.destroy(o);
    // The object counts as gone at once, yet its memory stays until the flush, which is why o can
    // still be asked here.
    EXPECT_FALSE(o.alive());
    EXPECT_EQ(scene.find("o"), nullptr);
    EXPECT_TRUE(calls.empty());  // carried out at the end of the frame
    scene.flushDestroys();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.disable", "r.destroy"}));
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(LifecycleTest, ObjectMadeDuringAFrameStartsOnceBeforeItsFirstUpdate) {
    scene.createObject("spawner").addComponent<Spawner>();
    scene.frame(0.02f);  // spawner updates and makes the new object: no calls for it but creation
    EXPECT_EQ(calls, (std::vector<std::string>{"new.awake", "new.enable"}));
    scene.frame(0.02f);
    scene.frame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"new.awake", "new.enable", "new.start", "new.update",
                                               "new.update"}));
}

TEST_F(LifecycleTest, InactiveComponentStartsWhenFirstActive) {
    GameObject& o = scene.createObject("o");
    o.setActive(false);
    // Adding to an inactive object still runs awake, but holds back enable and start until the
    // object is active.
    o.addComponent<Recorder>("r");
    scene.frame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.awake"}));
    o.setActive(true);
    scene.frame(0.02f);
    // Switching off and on after the start gives disable and enable at once, and no second start.
    o.setActive(false);
    o.setActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update",
                                               "r.disable", "r.enable"}));
}

struct Switcher : Component {
    GameObject* target = nullptr;
    // Flips the target's own flag on each update, so whether the target's components notice in the
    // same frame depends on their place in the update pass.
    void update() override { target->setActive(!target->activeSelf()); }
};

// Updates follow every way a component stops or starts being active and
// enabled: its own flag, an ancestor's flag, a new parent, and a change made by
// an earlier component during the same update pass.
TEST_F(LifecycleTest, UpdatesFollowActiveEnabledAndParent) {
    GameObject& top = scene.createObject("top");
    GameObject& child = scene.createObject("child", &top.transform());
    GameObject& elsewhere = scene.createObject("elsewhere");
    auto& r = child.addComponent<Recorder>("r");
    scene.frame(0.02f);
    // Runs one whole frame and counts r's updates in it, so every check below also moves the scene
    // on by a frame.
    auto updates = [&] {
        calls.clear();
        scene.frame(0.02f);
        return std::count(calls.begin(), calls.end(), "r.update");
    };
    EXPECT_EQ(updates(), 1);
    top.setActive(false);
    EXPECT_EQ(updates(), 0);
    // No flag changes here: leaving the inactive top for the active elsewhere is enough to make r
    // update again.
    child.transform().setParent(&elsewhere.transform(), true);
    EXPECT_EQ(updates(), 1);
    elsewhere.setActive(false);
    EXPECT_EQ(updates(), 0);
    // Both parents are inactive at the move, so r stays off until top is switched on.
    child.transform().setParent(&top.transform(), true);
    top.setActive(true);
    EXPECT_EQ(updates(), 1);
    r.setEnabled(false);
    EXPECT_EQ(updates(), 0);
    r.setEnabled(true);
    EXPECT_EQ(updates(), 1);

    // Made after r, so it updates after r: r sees the switch one frame late.
    GameObject& switcher = scene.createObject("switcher");
    auto& s = switcher.addComponent<Switcher>();
    s.target = &top;
    scene.frame(0.02f);       // s starts and switches top off
    EXPECT_EQ(updates(), 0);  // r skipped, then s switches top on
    EXPECT_EQ(updates(), 1);
    scene.destroy(switcher);
    scene.flushDestroys();
    // The last counted frame ended with the switcher turning top off. Turning it on again leaves
    // the destroy as the only reason for r not to update.
    top.setActive(true);
    scene.destroy(child);  // no longer alive at once, removed at the frame's end
    EXPECT_EQ(updates(), 0);
}

TEST_F(LifecycleTest, TemplateTreeIsWholeBeforeAwake) {
    struct Reader : Component {
        // Starts at -1 so that an awake that never ran cannot be taken for one that saw no
        // children.
        int seen = -1;
        void awake() override {
            seen = static_cast<int>(gameObject().transform().children().size());
        }
    };
    // The component is added before the child, so an awake run on the spot would see 0 children;
    // run after the whole tree is built, it sees 1.
    const TemplateRef t = makeTemplate("figure", [](GameObject& root) {
        root.addComponent<Reader>();
        root.scene().createObject("child", &root.transform());
    });
    GameObject& a = scene.instantiate(*t, Vec3{5, 6, 0});
    EXPECT_EQ(a.name(), "figure");
    EXPECT_EQ(a.getComponent<Reader>()->seen, 1);
    EXPECT_EQ(a.transform().position(), (Vec3{5, 6, 0}));
}

TEST_F(LifecycleTest, WeakHandlesKnowWhenTheObjectIsGone) {
    GameObject& o = scene.createObject("o");
    Recorder& r = o.addComponent<Recorder>("r");
    Ref<GameObject> ho(o);
    Ref<Recorder> hr(r);
    // Made from another handle and of the base type, it still follows the same component and
    // empties together with hr.
    Ref<Component> hc = hr;
    EXPECT_EQ(ho.get(), &o);
    EXPECT_TRUE(hc);
    // Destroying only the component empties its handles without waiting for a flush, while the
    // object and its handle live on.
    scene.destroy(r);
    EXPECT_FALSE(hr);
    EXPECT_FALSE(hc);
    EXPECT_TRUE(ho);
    EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
    scene.destroy(o);
    scene.flushDestroys();
    EXPECT_FALSE(ho);
    EXPECT_EQ(Ref<GameObject>().get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsSubtree) {
    GameObject& parent = scene.createObject("parent");
    GameObject& child = scene.createObject("child", &parent.transform());
    child.addComponent<Recorder>("c");
    Ref<GameObject> hc(child);
    scene.destroy(parent);
    scene.flushDestroys();
    EXPECT_FALSE(hc);
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(LifecycleTest, SceneLoadKeepsMarkedObjects) {
    GameObject& kept = scene.createObject("kept");
    scene.createObject("child", &kept.transform());
    scene.createObject("gone");
    // Only the parent is marked; its child survives the load as part of the subtree.
    scene.keepAcrossLoads(kept);
    bool built = false;
    scene.load([&](Scene& s) {
        built = true;
        s.createObject("new");
    });
    EXPECT_TRUE(built);
    EXPECT_NE(scene.find("kept"), nullptr);
    EXPECT_NE(scene.find("child"), nullptr);
    EXPECT_EQ(scene.find("gone"), nullptr);
    EXPECT_NE(scene.find("new"), nullptr);
}

namespace {

// Writes what the scene asks of it into `calls`.
struct FrameWatcher : Service {
    void endFrame() override { calls.push_back("drawn"); }
    void sceneLoading() override { calls.push_back("loading"); }
};

// Asks for a load from its update, its object (and itself) going with it.
struct Loader : Component {
    int frames = 0;
    std::function<void(Scene&)> build;
    void update() override {
        ++frames;
        calls.push_back("loader.update");
        scene().load(build);
        // Still here: the load waits for the frame to end.
        calls.push_back("loader.after " + std::to_string(frames));
    }
};

}  // namespace

TEST_F(LifecycleTest, ALoadAskedForDuringAFrameHappensOnceTheFrameIsDrawn) {
    scene.addService<FrameWatcher>();
    // This reference is good only until the frame ends, since the load then removes the object
    // that owns the component.
    Loader& loader = scene.createObject("old").addComponent<Loader>();
    scene.createObject("later").addComponent<Recorder>("later");
    loader.build = [](Scene& s) {
        calls.push_back("build");
        s.createObject("new").addComponent<Recorder>("new");
    };
    // Drops the awake and enable that "later" recorded when it was added, so the list below holds
    // the frame alone.
    calls.clear();
    scene.frame(0.02f);
    // The old objects get their last calls before services hear of the load, and the build comes
    // after both. The new object's start is left to the next frame.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"later.start", "loader.update", "loader.after 1",
                                        "later.update", "drawn", "later.disable", "later.destroy",
                                        "loading", "build", "new.awake", "new.enable"}));
    EXPECT_FALSE(scene.loadPending());
    EXPECT_EQ(scene.find("old"), nullptr);
    ASSERT_NE(scene.find("new"), nullptr);
    calls.clear();
    scene.frame(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"new.start", "new.update", "drawn"}));
}

TEST_F(LifecycleTest, OfLoadsAskedForInOneFrameTheLastIsBuiltAndALoadFromABuildFollowsIt) {
    GameObject& o = scene.createObject("o");
    Component& c = o.addComponent<Recorder>("r");
    // Both calls fall due in the same frame, so the second load is asked for while the first is
    // still waiting.
    c.invoke("first", 0, [this] { scene.load([](Scene& s) { s.createObject("first"); }); });
    c.invoke("second", 0, [this] {
        scene.load([](Scene& s) {
            s.createObject("second");
            // Once this build is finished, the load it asked for clears away what it made, so only
            // "third" is left at the end.
            s.load([](Scene& again) { again.createObject("third"); });
            // The build goes on: the load it asked for waits for it.
            calls.push_back(s.find("second") ? "second built" : "second gone");
        });
    });
    scene.frame(0.02f);
    EXPECT_EQ(scene.find("first"), nullptr);
    EXPECT_EQ(scene.find("second"), nullptr);
    EXPECT_NE(scene.find("third"), nullptr);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "second built"), calls.end());
}

TEST_F(LifecycleTest, ALoadOutsideAFrameHappensAtOnceAndADyingSceneLoadsNothing) {
    bool built = false;
    scene.load([&](Scene&) { built = true; });
    EXPECT_TRUE(built);
    // Declared outside the block because the scene's closing runs the destroy callback at the
    // brace, and a build would write through this pointer.
    bool builtWhileDying = false;
    {
        Scene dying;
        struct LoadsOnDestroy : Component {
            bool* built = nullptr;
            void onDestroy() override {
                // The pointer itself is copied into the build, which then does not depend on the
                // component still existing when it runs.
                scene().load([b = built](Scene&) { *b = true; });
            }
        };
        dying.createObject("o").addComponent<LoadsOnDestroy>().built = &builtWhileDying;
    }
    EXPECT_FALSE(builtWhileDying);
}

TEST_F(LifecycleTest, SendMessageReachesNamedOperation) {
    struct Listener : Component {
        int count = 0;
        // The result says whether the name was taken, and sendMessage passes that answer on to its
        // caller.
        bool receiveMessage(std::string_view name) override {
            if (name != "OnFadeDone") return false;
            ++count;
            return true;
        }
    };
    GameObject& o = scene.createObject("o");
    Listener& l = o.addComponent<Listener>();
    EXPECT_TRUE(o.sendMessage("OnFadeDone"));
    EXPECT_FALSE(o.sendMessage("Other"));
    EXPECT_EQ(l.count, 1);
}

// A destroy callback may destroy other objects: theirs run in the next round of
// the same flush, and nothing is freed while a call for it is still due.
TEST_F(LifecycleTest, ObjectsDestroyedByADestroyCallbackGetTheirCallsToo) {
    struct Chain : Recorder {
        GameObject* next = nullptr;
        using Recorder::Recorder;
        void onDestroy() override {
            Recorder::onDestroy();
            if (next) scene().destroy(*next);
        }
    };
    GameObject& first = scene.createObject("first");
    GameObject& second = scene.createObject("second");
    GameObject& third = scene.createObject("third");
    first.addComponent<Chain>("a").next = &second;
    second.addComponent<Chain>("b").next = &third;
    third.addComponent<Recorder>("c");
    // Gets the starts and first updates over with, so that after the clear only the closing calls
    // are recorded.
    scene.frame(0.02f);
    calls.clear();
    scene.destroy(first);
    scene.flushDestroys();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.disable", "a.destroy", "b.disable", "b.destroy",
                                               "c.disable", "c.destroy"}));
    EXPECT_EQ(scene.objectCount(), 0u);
}

namespace {

// On its first enable, adds components to its object or siblings beside it,
// enough of them to move those lists in memory.
struct Grower : Recorder {
    // Picks the list that grows during the walk: the object's own components or its parent's
    // children.
    enum class Adds { Components, Siblings };
    Adds adds;
    Grower(std::string t, Adds a) : Recorder(std::move(t)), adds(a) {}
    void onEnable() override {
        Recorder::onEnable();
        // The flag is set before anything is added, so a further enable adds nothing and there are
        // exactly 16 newcomers to count.
        if (grown) return;
        grown = true;
        for (int i = 0; i < 16; ++i) {
            const std::string tag = "added" + std::to_string(i);
            if (adds == Adds::Components)
                gameObject().addComponent<Recorder>(tag);
            else
                scene().createObject(tag, transform().parent()).addComponent<Recorder>(tag);
        }
    }
    bool grown = false;
};

}  // namespace

// An enable run by an ancestor's activation may add to the very lists that
// the activation walks: the walk goes on safely and enables each newcomer once.
TEST_F(LifecycleTest, AnEnableThatAddsComponentsOrChildrenDuringActivation) {
    for (const Grower::Adds adds : {Grower::Adds::Components, Grower::Adds::Siblings}) {
        SCOPED_TRACE(adds == Grower::Adds::Components ? "components" : "siblings");
        // A scene for each way of adding keeps the objects of the first round out of the second.
        Scene local;
        GameObject& parent = local.createObject("parent");
        GameObject& child = local.createObject("child", &parent.transform());
        local.createObject("sibling", &parent.transform()).addComponent<Recorder>("sibling");
        // The parent is off while the grower is added, so its first enable comes from the
        // activation below and not from addComponent.
        parent.setActive(false);
        child.addComponent<Grower>("grower", adds);
        child.addComponent<Recorder>("after");
        calls.clear();
        parent.setActive(true);
        for (int i = 0; i < 16; ++i) {
            const std::string tag = "added" + std::to_string(i);
            // A count of 0 would mean a newcomer was missed, and 2 that both its own adding and
            // the walk enabled it.
            EXPECT_EQ(std::count(calls.begin(), calls.end(), tag + ".enable"), 1) << tag;
        }
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "grower.enable"), 1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "after.enable"), 1);
        // This one and "after" stood in the lists before they grew, and must be neither skipped
        // nor visited twice.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "sibling.enable"), 1);
    }
}

namespace {

struct MakesAnotherWhenDestroyed : Component {
    void onDestroy() override { scene().createObject("late").addComponent<Recorder>("late"); }
};

struct Later : Service {};
// Looks for Later from its own destructor, so the scene must still answer findService while its
// services are being removed. It holds references only: the scene and the flag have to outlive it.
struct Earlier : Service {
    Earlier(Scene& s, bool& laterFound) : scene(s), laterFound(laterFound) {}
    ~Earlier() override { laterFound = scene.findService<Later>() != nullptr; }
    Scene& scene;
    bool& laterFound;
};

}  // namespace

// Closing a scene destroys also the objects its last calls make, and a service
// going no longer finds those gone before it (the newest go first).
TEST(SceneClosing, ObjectsMadeByLastCallsGoTooAndNoServiceFindsAGoneOne) {
    calls.clear();
    // Starts true so that the check at the end fails if the destructor never reports.
    bool laterFound = true;
    {
        Scene scene;
        scene.addService<Earlier>(scene, laterFound);
        scene.addService<Later>();
        scene.createObject("first").addComponent<MakesAnotherWhenDestroyed>();
    }
    // There is no "late.start", because starts belong to a frame and none runs here.
    EXPECT_EQ(calls, (std::vector<std::string>{"late.awake", "late.enable", "late.disable",
                                               "late.destroy"}));
    EXPECT_FALSE(laterFound);
}
