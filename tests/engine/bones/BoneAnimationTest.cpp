// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/bones/BoneAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/BoneFixture.h"
#include "support/FixtureImages.h"

using namespace engine;

namespace {

class BoneAnimationTest : public ::testing::Test {
protected:
    BoneAnimationTest()
        : data(fixture::boneData(fixture::kArmAnimation)),
          object(scene.createObject("Anim")),
          anim(object.addComponent<BoneAnimation>(data)) {}

    Transform& bone(std::string_view name) { return anim.bone(name)->transform(); }
    std::string shown(std::string_view name) {
        return anim.shownTexture(anim.boneIndex(name)).name();
    }

    std::shared_ptr<const BoneAnimationData> data;
    Scene scene;
    GameObject& object;
    BoneAnimation& anim;
};

void expectNear(Vec3 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

}  // namespace

TEST_F(BoneAnimationTest, BonesAreChildObjectsInTheirBindPose) {
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(anim.bones().size(), 4u);
    EXPECT_EQ(anim.boneIndex("Arm"), 1);  // the first of two
    EXPECT_EQ(anim.boneIndex("Missing"), -1);
    EXPECT_EQ(anim.bones()[0].materialIndex(), -1);
    EXPECT_EQ(anim.bones()[2].boneDataIndex(), 2);
    EXPECT_EQ(anim.bones()[2].depth(), 3);

    object.transform().setPosition({100, 0, 0});
    EXPECT_EQ(bone("Root").parent(), &object.transform());
    EXPECT_EQ(bone("Hand").parent(), &bone("Arm"));
    expectNear(bone("Hand").position(), {115, 0});
    bone("Arm").setLocalRotation(90);
    expectNear(bone("Hand").position(), {110, 5});
    EXPECT_EQ(shown("Hand"), "b");

    ASSERT_NE(anim.materials(), nullptr);
    ASSERT_EQ(anim.materials()->size(), 2u);
    EXPECT_EQ((*anim.materials())[1]->mainTexture()->name(), "extra");
    EXPECT_LE((*anim.materials())[1]->mainTexture()->width(), 32);

    BoneAnimation& empty = scene.createObject("Empty").addComponent<BoneAnimation>(nullptr);
    EXPECT_EQ(empty.materials(), nullptr);
    EXPECT_TRUE(empty.bones().empty());
    EXPECT_EQ(empty.state("Move"), nullptr);
    empty.play("Move");
    empty.advance(1);
}

TEST(BoneAnimationData, RefusesMalformedDataNamingTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"{not json", "(text)"},
        {R"({"materials": ["nowhere"]})", "no atlas nowhere"},
        {R"({"materials": ["parts"], "bones": [{"name": "A", "material": "other"}]})",
         "no material other"},
        {R"({"materials": ["parts"], "bones": [{"name": "A", "material": "parts", "texture": "zz"}]})",
         "has no texture zz"},
        {R"({"bones": [{"name": "A", "parent": "B"}]})", "no bone B"},
        {R"({"bones": [{"name": "A"}], "clips": [{"name": "C", "frames": 4, "bones": {"B": []}}]})",
         "no bone B"},
        {R"({"clips": [{"name": "C", "fps": 0, "frames": 4}]})", "fps must be above 0"},
        {R"({"bones": [{"name": "A"}], "clips": [{"name": "C", "frames": 4,
            "bones": {"A": [{"frame": 0, "texture": "a"}]}}]})",
         "has no material for a"},
    };
    for (const auto& [json, fault] : cases) {
        Log::clear();
        EXPECT_EQ(fixture::boneData(json), nullptr) << json;
        EXPECT_TRUE(Log::contains(fault, Log::Level::Error)) << json;
    }
}

TEST(BoneAnimationData, LoadsFromAResourcePath) {
    fixture::TempResources res;
    res.write("Atlases/parts.json", R"({"name":"parts","width":8,"height":8,
        "textures":[{"name":"a","x":0,"y":0,"w":8,"h":8}]})");
    res.write("Animations/arm.json", R"({"materials": ["parts"],
        "bones": [{"name": "Arm", "material": "parts", "texture": "a"}],
        "clips": [{"name": "Wave", "frames": 3, "bones": {"Arm": [{"frame": 0, "scale": 2}]}}]})");
    const auto data = BoneAnimationData::load("Animations/arm");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->clips[0].fps, 30);
    EXPECT_EQ(data->clips[0].tracks[0].keys[0].scale, (Vec2{2, 2}));
    EXPECT_EQ(data->clips[0].tracks[0].keys[0].texture, -1);  // not keyed

    Log::clear();
    EXPECT_EQ(BoneAnimationData::load("Animations/missing"), nullptr);
    EXPECT_TRUE(Log::contains("Animations/missing", Log::Level::Error));
}

TEST_F(BoneAnimationTest, ClipsInterpolateTransformsStepTexturesAndStopAtTheirEnd) {
    anim.play("Move");
    anim.advance(0.25f);  // frame 2.5
    expectNear(bone("Arm").localPosition(), {2.5f, 5});
    EXPECT_NEAR(bone("Arm").localRotation(), 22.5f, 1e-4f);
    EXPECT_EQ(shown("Arm"), "a");
    EXPECT_EQ(shown("Hand"), "a");
    // Before its first scale key the hand holds that key's value.
    EXPECT_EQ(bone("Hand").localScale(), (Vec3{2, 2, 1}));

    anim.advance(0.25f);  // frame 5
    EXPECT_EQ(shown("Hand"), "b");
    EXPECT_EQ(shown("Arm"), "a");
    anim.advance(0.49f);
    EXPECT_EQ(shown("Arm"), "a");
    EXPECT_TRUE(anim.isPlaying("Move"));

    anim.advance(0.5f);  // past the end: the last frame's pose, then stopped
    EXPECT_FALSE(anim.isPlaying("Move"));
    EXPECT_FLOAT_EQ(anim.state("Move")->frame, 10);
    expectNear(bone("Arm").localPosition(), {10, 20});
    EXPECT_EQ(shown("Arm"), "c");
    anim.play("Hold");  // keys no texture: the bone keeps "c"
    anim.advance(0.1f);
    EXPECT_EQ(shown("Arm"), "c");
    anim.stop("Hold");

    // Nothing writes the bones now: they keep their last pose.
    bone("Arm").setLocalPosition({1, 1, 0});
    anim.advance(0.5f);
    expectNear(bone("Arm").localPosition(), {1, 1});

    // A finished clip starts over when played again; stopping rewinds.
    anim.play("Move");
    EXPECT_FLOAT_EQ(anim.state("Move")->frame, 0);
    anim.advance(0.3f);
    anim.stop("Move");
    EXPECT_FALSE(anim.isPlaying("Move"));
    EXPECT_FLOAT_EQ(anim.state("Move")->frame, 0);
}

TEST_F(BoneAnimationTest, PlaybackRunsOnGameTimeInTheFrame) {
    anim.play("Move");
    scene.clocks().timeScale = 0.5f;
    scene.frame(0.2f);  // 0.1 s of game time: one frame of the clip
    EXPECT_NEAR(anim.state("Move")->frame, 1, 1e-4f);
    expectNear(bone("Arm").localPosition(), {1, 2});
}

TEST_F(BoneAnimationTest, BackwardsFromTheLastFrameAndAtAnySpeed) {
    std::vector<std::string> tags;
    anim.addUserTriggerListener(anim, [&](const UserTriggerEvent& e) { tags.push_back(e.tag); });
    ClipState& s = *anim.state("Move");
    s.frame = s.length();
    s.speed = -2;
    anim.play("Move");
    anim.advance(0.25f);  // 5 frames back: frame 5, passing 10 and 5
    EXPECT_NEAR(s.frame, 5, 1e-4f);
    expectNear(bone("Arm").localPosition(), {5, 10});
    EXPECT_EQ(tags, (std::vector<std::string>{"End", "Half"}));
    anim.advance(1);
    EXPECT_FALSE(anim.isPlaying("Move"));
    EXPECT_FLOAT_EQ(s.frame, 0);
    expectNear(bone("Arm").localPosition(), {0, 0});
    EXPECT_FLOAT_EQ(s.normalizedSpeed(), -2.0f);  // two lengths of one second each per second

    // A backwards clip standing at frame 0 starts over from its end.
    anim.play("Move");
    EXPECT_FLOAT_EQ(s.frame, 10);
    s.speed = 0;
    anim.advance(1);
    EXPECT_TRUE(anim.isPlaying("Move"));
    EXPECT_FLOAT_EQ(s.frame, 10);
}

TEST_F(BoneAnimationTest, LaterStartedClipsOverrideWithinALayerAndHigherLayersWin) {
    anim.play("Hold");  // layer 1: rotation only
    anim.play("Move");
    anim.play("Nudge");  // started last on layer 0: position over Move's
    anim.advance(0.25f);
    expectNear(bone("Arm").localPosition(), {-5, -5});
    EXPECT_FLOAT_EQ(bone("Arm").localRotation(), 30);       // Hold outranks the later Move
    EXPECT_EQ(bone("Hand").localScale(), (Vec3{2, 2, 1}));  // keyed by Move alone

    anim.play("Move");  // playing again makes it the latest
    anim.advance(0.125f);
    EXPECT_TRUE(anim.isPlaying("Nudge"));
    expectNear(bone("Arm").localPosition(), {3.75f, 7.5f});
}

TEST_F(BoneAnimationTest, TriggersRaiseTaggedEventsAfterThePoseAndChangeDepths) {
    std::vector<UserTriggerEvent> seen;
    Vec3 armAtEvent;
    anim.addUserTriggerListener(anim, [&](const UserTriggerEvent& e) {
        seen.push_back(e);
        armAtEvent = bone("Arm").localPosition();
    });
    anim.play("Move");
    anim.advance(0.375f);
    EXPECT_TRUE(seen.empty());
    anim.advance(0.125f);  // reaches frame 5
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].tag, "Half");
    EXPECT_EQ(seen[0].clipName, "Move");
    EXPECT_EQ(seen[0].boneName, "Hand");
    EXPECT_FLOAT_EQ(seen[0].frame, 5);
    expectNear(armAtEvent, {5, 10});
    anim.advance(0.25f);
    EXPECT_EQ(seen.size(), 1u);  // each trigger once per pass

    EXPECT_EQ(anim.bones()[2].depth(), 3);
    anim.advance(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].tag, "End");
    EXPECT_EQ(anim.bones()[2].depth(), 9);

    // Depths live in this animation's copy of the trigger frames.
    anim.triggerFrames()[1].boneTriggers[0].depth = 0;
    EXPECT_EQ(data->triggerFrames[1].boneTriggers[0].depth, 9);
    anim.play("Move");
    anim.advance(2);
    EXPECT_EQ(anim.bones()[2].depth(), 0);
}

TEST_F(BoneAnimationTest, ListenersMayStopClipsAndEndWithTheirOwner) {
    GameObject& other = scene.createObject("Listener");
    Component& owner = other.addComponent<BoneAnimation>(nullptr);
    int calls = 0;
    anim.addUserTriggerListener(owner, [&](const UserTriggerEvent&) {
        ++calls;
        anim.stop("Move");
        anim.play("Nudge");
    });
    anim.play("Move");
    anim.advance(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(anim.isPlaying("Move"));
    EXPECT_TRUE(anim.isPlaying("Nudge"));

    scene.destroy(other);
    anim.play("Move");
    anim.advance(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(BoneAnimationTest, LoopingClipsWrapAndPassTheirFirstFrameEachCycle) {
    int ticks = 0;
    anim.addUserTriggerListener(anim, [&](const UserTriggerEvent& e) { ticks += e.tag == "Tick"; });
    anim.play("Spin");
    anim.advance(0.1f);
    EXPECT_EQ(ticks, 1);
    anim.advance(0.35f);  // frame 4.5: wrapped to 0.5
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(anim.isPlaying("Spin"));
    EXPECT_NEAR(anim.state("Spin")->frame, 0.5f, 1e-4f);
    EXPECT_NEAR(bone("Hand").localRotation(), 5, 1e-3f);
    anim.advance(0.8f);
    EXPECT_EQ(ticks, 4);
}

TEST_F(BoneAnimationTest, ReplacementsFollowTheBoneThroughEveryClipUntilRestored) {
    const auto& parts = anim.atlases()[0];
    const auto& extra = anim.atlases()[1];
    auto id = [](const auto& atlas, const char* name) { return atlas->textureIdentifier(name); };

    anim.replaceTexture("Hand", parts, id(parts, "b"), parts, id(parts, "c"));
    EXPECT_EQ(shown("Hand"), "c");  // the bind texture too
    anim.play("Move");
    anim.advance(0.1f);
    EXPECT_EQ(shown("Hand"), "a");
    anim.advance(0.5f);
    EXPECT_EQ(shown("Hand"), "c");

    // Applied in order: a later replacement can take up an earlier one's result.
    anim.replaceTexture("Hand", parts, id(parts, "c"), extra, id(extra, "y"));
    EXPECT_EQ(shown("Hand"), "y");
    EXPECT_EQ(anim.shownTexture(anim.boneIndex("Hand")).atlas, extra.get());

    anim.restoreTextures("Hand");
    EXPECT_EQ(shown("Hand"), "b");

    // Within one clip: only where that clip keyed the texture, on the first bone of the name.
    BoneAnimation& fresh = scene.createObject("Fresh").addComponent<BoneAnimation>(data);
    fresh.replaceTextureInClip("Nudge", "Arm", parts, id(parts, "a"), parts, id(parts, "b"));
    const int arm = fresh.boneIndex("Arm");
    EXPECT_EQ(fresh.shownTexture(arm).name(), "a");  // the bind texture
    fresh.play("Nudge");
    fresh.advance(0.1f);
    EXPECT_EQ(fresh.shownTexture(arm).name(), "b");
    fresh.play("Move");
    fresh.advance(1.1f);  // Move keys "c" at its end
    EXPECT_EQ(fresh.shownTexture(arm).name(), "c");
    fresh.play("Nudge");
    fresh.advance(0.1f);
    EXPECT_EQ(fresh.shownTexture(arm).name(), "b");
    EXPECT_EQ(fresh.shownTexture(3).name(), "c");

    fresh.replaceTextureInClip("Missing", "Arm", parts, id(parts, "b"), parts, id(parts, "c"));
    fresh.replaceTexture("Missing", parts, id(parts, "b"), parts, id(parts, "c"));
    EXPECT_EQ(fresh.shownTexture(arm).name(), "b");
}

namespace {

// The quads of one animation, as the drawing collects them.
std::vector<DrawQuad> quadsOf(const BoneAnimation& anim) {
    DrawList list;
    anim.collect(list);
    return list.quads();
}

}  // namespace

TEST_F(BoneAnimationTest, DrawsOneQuadPerVisibleBoneFarthestDepthFirst) {
    auto parts = Texture::create(40, 20);
    parts->setName("parts");
    auto extra = Texture::create(20, 10);
    extra->setName("extra");
    anim.swapMaterial(*(*anim.materials())[0], Material::create(kSpriteShader, parts));
    anim.swapMaterial(*(*anim.materials())[1], Material::create(kSpriteShader, extra));
    object.transform().setPosition({0, 0, 3});

    auto quads = quadsOf(anim);
    ASSERT_EQ(quads.size(), 3u);  // Root has no material
    // Depths 7 (second Arm), 5 (Arm), 3 (Hand).
    EXPECT_FLOAT_EQ(quads[0].corners[0].x, -30 - 5);  // "c": 20 pixels at 2 pixels per unit
    EXPECT_FLOAT_EQ(quads[1].corners[0].x, 10 - 2.5f);
    EXPECT_FLOAT_EQ(quads[2].corners[0].x, 15 + 1 - 2.5f);  // pivot (1, 0)
    for (const DrawQuad& q : quads) {
        EXPECT_EQ(q.texture, parts.get());
        EXPECT_FLOAT_EQ(q.z, 3);
    }
    EXPECT_FLOAT_EQ(quads[2].uv[0].x, 0.25f);  // "b"

    // A replacement from the other atlas draws with that atlas's material.
    const auto& a = anim.atlases();
    anim.replaceTexture("Hand", a[0], a[0]->textureIdentifier("b"), a[1],
                        a[1]->textureIdentifier("x"));
    EXPECT_EQ(quadsOf(anim)[2].texture, extra.get());

    // Inactive bones hide what hangs from them; transparent and flattened bones draw nothing.
    anim.bone("Arm")->setActive(false);
    EXPECT_EQ(quadsOf(anim).size(), 1u);
    anim.bone("Arm")->setActive(true);
    anim.bones()[3].transform().setLocalScale({0, 1, 1});
    EXPECT_EQ(quadsOf(anim).size(), 2u);

    anim.setRendererEnabled(false);
    EXPECT_TRUE(quadsOf(anim).empty());
    anim.play("Move");
    scene.frame(0.25f);
    EXPECT_TRUE(anim.isPlaying("Move"));
    EXPECT_FLOAT_EQ(anim.state("Move")->frame, 2.5f);
}

TEST_F(BoneAnimationTest, MaterialsBindToAtlasesByTheirTexturesNames) {
    auto image = Texture::create(40, 20);
    image->setName("parts");
    auto material = Material::create(kSpriteShader, image);
    const Material& placeholder = *(*anim.materials())[0];
    ASSERT_EQ(quadsOf(anim).size(), 3u);
    EXPECT_NE(quadsOf(anim)[0].texture, image.get());

    anim.swapMaterial(placeholder, material);
    EXPECT_EQ((*anim.materials())[0], material);
    EXPECT_EQ(quadsOf(anim)[0].texture, image.get());

    // A material whose texture names no atlas leaves its bones undrawn.
    image->setName("something else");
    anim.rebuildMesh();
    EXPECT_TRUE(quadsOf(anim).empty());
}

TEST_F(BoneAnimationTest, BoundsCoverTheDrawnBonesLocallyAndInTheWorld) {
    // Bind pose: the second Arm (10 x 5 units at -30), Arm (5 x 5 at 10) and
    // Hand (5 x 5 centred at 16); Root draws nothing.
    object.transform().setPosition({100, 50, 2});
    object.transform().setLocalRotation(90);
    object.transform().setLocalScale({2, 2, 1});

    const Bounds local = anim.localBounds();
    EXPECT_NEAR(local.center.x, -8.25f, 1e-4f);
    EXPECT_NEAR(local.center.y, 0, 1e-4f);
    EXPECT_NEAR(local.extents.x, 26.75f, 1e-4f);
    EXPECT_NEAR(local.extents.y, 2.5f, 1e-4f);

    // Turned a quarter and doubled: the long side stands upright, the centre
    // turns with the object.
    const Bounds world = anim.worldBounds();
    EXPECT_NEAR(world.center.x, 100, 1e-3f);
    EXPECT_NEAR(world.center.y, 50 - 16.5f, 1e-3f);
    EXPECT_NEAR(world.extents.x, 5, 1e-3f);
    EXPECT_NEAR(world.extents.y, 53.5f, 1e-3f);
    EXPECT_FLOAT_EQ(world.center.z, 2);

    anim.setRendererEnabled(false);
    EXPECT_EQ(anim.localBounds().extents, Vec3{});
    EXPECT_EQ(anim.worldBounds().center, (Vec3{100, 50, 2}));
}

// A playing clip keeps the scene awake until it ends, is stopped or its object
// is switched off; a looping clip until it is stopped.
TEST_F(BoneAnimationTest, PlayingKeepsTheSceneAwake) {
    scene.frame(0.1f);
    EXPECT_TRUE(scene.isIdle());
    anim.play("Move");
    EXPECT_FALSE(scene.isIdle());
    for (int i = 0; i < 9; ++i) scene.frame(0.1f);
    EXPECT_FALSE(scene.isIdle());
    scene.frame(0.1f);  // frame 10: the end
    EXPECT_FALSE(anim.isPlaying("Move"));
    EXPECT_TRUE(scene.isIdle());

    anim.play("Spin");
    for (int i = 0; i < 20; ++i) scene.frame(0.1f);
    EXPECT_FALSE(scene.isIdle());
    object.setActive(false);
    EXPECT_TRUE(scene.isIdle());
    object.setActive(true);
    EXPECT_FALSE(scene.isIdle());
    anim.stop("Spin");
    EXPECT_TRUE(scene.isIdle());
}

// A clip held at speed 0 still shows its frame every frame but lets the scene
// rest; one played while held, or uncovered by a clip that ended over it, keeps
// the scene awake for the frame that shows it.
TEST_F(BoneAnimationTest, AClipHeldAtSpeedZeroShowsItsFrameAndLetsTheSceneRest) {
    anim.play("Move");
    for (int i = 0; i < 5; ++i) scene.frame(0.1f);
    anim.setSpeed("Move", 0);
    EXPECT_TRUE(anim.isPlaying("Move"));
    EXPECT_TRUE(scene.isIdle());
    bone("Arm").setLocalPosition({7, 7, 0});
    for (int i = 0; i < 20; ++i) scene.frame(0.1f);
    EXPECT_NEAR(anim.state("Move")->frame, 5, 1e-4f);
    expectNear(bone("Arm").localPosition(), {5, 10});
    EXPECT_TRUE(scene.isIdle());

    // A clip that ends over the held one: the held pose comes back with the next frame.
    anim.play("Nudge");
    for (int i = 0; i < 4; ++i) scene.frame(0.1f);
    EXPECT_FALSE(anim.isPlaying("Nudge"));
    expectNear(bone("Arm").localPosition(), {-5, -5});
    EXPECT_FALSE(scene.isIdle());
    scene.frame(0.1f);
    expectNear(bone("Arm").localPosition(), {5, 10});
    EXPECT_TRUE(scene.isIdle());

    anim.setSpeed("Move", 1);
    EXPECT_FALSE(scene.isIdle());
    scene.frame(0.1f);
    expectNear(bone("Arm").localPosition(), {6, 12});

    anim.stop("Move");
    anim.setSpeed("Move", 0);
    EXPECT_TRUE(scene.isIdle());
    anim.play("Move");
    EXPECT_FALSE(scene.isIdle());
    scene.frame(0.1f);
    expectNear(bone("Arm").localPosition(), {0, 0});
    EXPECT_TRUE(scene.isIdle());
    anim.setSpeed("Nowhere", 1);  // no such clip: nothing changes
    EXPECT_TRUE(scene.isIdle());
}

TEST_F(BoneAnimationTest, WithWholeFramesThePoseChangesAtTheClipsFrameRate) {
    std::vector<std::string> tags;
    anim.addUserTriggerListener(anim, [&](const UserTriggerEvent& e) { tags.push_back(e.tag); });
    anim.setWholeFrames(true);
    anim.play("Move");
    anim.advance(0.25f);  // frame 2.5 shows frame 2
    expectNear(bone("Arm").localPosition(), {2, 4});
    anim.advance(0.04f);  // frame 2.9: the same picture
    expectNear(bone("Arm").localPosition(), {2, 4});
    anim.advance(0.22f);  // frame 5.1: its trigger came on time
    expectNear(bone("Arm").localPosition(), {5, 10});
    EXPECT_EQ(tags, std::vector<std::string>{"Half"});
    anim.advance(1);  // the end shows the last frame
    EXPECT_FALSE(anim.isPlaying("Move"));
    expectNear(bone("Arm").localPosition(), {10, 20});

    anim.setWholeFrames(false);
    anim.play("Move");
    anim.advance(0.25f);
    expectNear(bone("Arm").localPosition(), {2.5f, 5});
}
