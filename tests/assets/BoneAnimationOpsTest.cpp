// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "assets/BoneAnimationOps.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/BoneFixture.h"

using namespace engine;
using Ops = BoneAnimationOps;

namespace {

// Exercises the BoneAnimationOps functions on a BoneAnimation built from the arm fixture. The
// functions are static and take the component as an argument, so the tests call one, advance the
// animation by hand where playback matters, and read the result back from the component's clip
// states, bones and trigger frames. Each test gets a fresh scene and component, so swapped
// textures, changed depths and speeds do not carry over.
class BoneAnimationOpsTest : public ::testing::Test {
protected:
    BoneAnimationOpsTest()
        : anim(scene.createObject("Anim").addComponent<BoneAnimation>(
              fixture::boneData(fixture::kArmAnimation))) {}

    std::string shown(int bone) { return anim.shownTexture(bone).name(); }
    // Reads the depth stored in the clip data, not the depth a bone has now. Only the first bone
    // trigger of the matching frame is looked at, and -1 means no such frame, a value that clamped
    // depths cannot take.
    int depthTrigger(std::string_view clip, float frame) {
        for (const TriggerFrame& f : anim.triggerFrames())
            if (f.clip == anim.clipIndex(clip) && f.frame == frame) return f.boneTriggers[0].depth;
        return -1;
    }

    // Has to stay above anim: members are initialised in declaration order, and the constructor
    // creates the component inside this scene.
    Scene scene;
    BoneAnimation& anim;
};

}  // namespace

TEST_F(BoneAnimationOpsTest, PlaysForwardsOrBackwardsAndReportsAPositiveDuration) {
    // Move has 10 frames at 10 per second, so at speed 2 it lasts 10 / (10 x 2) = 0.5 seconds.
    EXPECT_FLOAT_EQ(Ops::play(anim, "Move", 2.0f, false), 0.5f);
    EXPECT_FLOAT_EQ(anim.state("Move")->frame, 0);
    EXPECT_FLOAT_EQ(anim.state("Move")->speed, 2);
    EXPECT_TRUE(anim.isPlaying("Move"));
    // Moves the clip off its first frame, so that the next play has to set the frame itself.
    anim.advance(0.1f);

    // Backwards playing starts at the last frame and stores a negative speed, while the returned
    // duration stays positive. A quarter of a second at 20 frames per second then goes from frame
    // 10 to 5.
    EXPECT_FLOAT_EQ(Ops::play(anim, "Move", 2.0f, true), 0.5f);
    EXPECT_FLOAT_EQ(anim.state("Move")->frame, 10);
    EXPECT_FLOAT_EQ(anim.state("Move")->speed, -2);
    anim.advance(0.25f);
    EXPECT_FLOAT_EQ(anim.state("Move")->frame, 5);

    EXPECT_FLOAT_EQ(Ops::play(anim, 4.0f, "Nudge"), 0.1f);
    // Without a speed argument the clip plays at 1, not at the 4 left by the call before: the
    // duration goes from 0.1 back to 0.4.
    EXPECT_FLOAT_EQ(Ops::play(anim, "Nudge", true), 0.4f);
    EXPECT_FLOAT_EQ(anim.state("Nudge")->speed, -1);
    EXPECT_FLOAT_EQ(Ops::play(anim, "Nudge"), 0.4f);
    EXPECT_FLOAT_EQ(anim.state("Nudge")->frame, 0);

    EXPECT_FLOAT_EQ(Ops::play(anim, "Missing", 1.0f, true), -1);
    EXPECT_FALSE(Ops::hasClip(anim, "Missing"));
    EXPECT_TRUE(Ops::hasClip(anim, "Spin"));
    EXPECT_EQ(Ops::findClip(anim, "Spin")->fps, 10);

    // A component without animation data has to answer like one that lacks the clip, with null or
    // -1.
    BoneAnimation& none = scene.createObject("None").addComponent<BoneAnimation>(nullptr);
    EXPECT_EQ(Ops::findClip(none, "Move"), nullptr);
    EXPECT_FLOAT_EQ(Ops::play(none, "Move"), -1);
}

TEST_F(BoneAnimationOpsTest, SpeedsLengthsAndTimes) {
    // The lowest float is the marker for "leave the speed alone". Zero and negative numbers are
    // real speeds, so neither could serve as the marker.
    const float noChange = std::numeric_limits<float>::lowest();
    for (float speed : {0.0f, -3.0f, 0.5f}) {
        Ops::setSpeed(anim, "Move", speed);
        EXPECT_FLOAT_EQ(anim.state("Move")->speed, speed);
        Ops::setSpeed(anim, "Move", noChange);
        EXPECT_FLOAT_EQ(anim.state("Move")->speed, speed);
    }
    // 0.5 x 10 frames per second over 10 frames: half the clip per second.
    EXPECT_FLOAT_EQ(Ops::speed(anim, "Move"), 0.5f);

    // Halves round to the even neighbour, so 12.5 goes down and 13.5 goes up. Plain rounding would
    // give 13 for the first.
    EXPECT_EQ(Ops::frameCount(anim, "Odd"), 12);   // 12.5
    EXPECT_EQ(Ops::frameCount(anim, "Even"), 14);  // 13.5
    EXPECT_EQ(Ops::frameCount(anim, "Move"), 10);

    // Uses the rounded count: 12 frames at 10 per second, not 12.5. The sign of the speed is
    // dropped, so -4 gives 10 / 40 = 0.25, and a speed of 0 gives an infinite duration. That keeps
    // -1 free to mean a missing clip.
    EXPECT_FLOAT_EQ(Ops::duration(anim, "Odd", 1), 1.2f);
    EXPECT_FLOAT_EQ(Ops::duration(anim, "Move", -4), 0.25f);
    EXPECT_TRUE(std::isinf(Ops::duration(anim, "Move", 0)));
    EXPECT_FLOAT_EQ(Ops::duration(anim, "Missing", 1), -1);
    EXPECT_FLOAT_EQ(Ops::duration(anim, "Move"), 2);  // at the current 0.5
    EXPECT_FLOAT_EQ(Ops::duration(anim, "Missing"), -1);
}

TEST_F(BoneAnimationOpsTest, BonesByNameTheFirstOfSeveral) {
    EXPECT_EQ(Ops::boneSourceId(anim, "Arm"), 1);
    EXPECT_EQ(Ops::boneSourceId(anim, "Missing"), -1);
    EXPECT_EQ(Ops::findBone(anim, "Arm"), &anim.bones()[1]);
    EXPECT_EQ(Ops::findBone(anim, "Missing"), nullptr);

    EXPECT_TRUE(Ops::setBoneVisible(anim, "Arm", false));
    EXPECT_FALSE(anim.bones()[1].active());
    // Hiding by name must reach bone 1 alone; bone 3 keeps its state.
    EXPECT_TRUE(anim.bones()[3].active());
    EXPECT_TRUE(Ops::setBoneVisible(anim, "Arm", true));
    EXPECT_TRUE(anim.bones()[1].active());
    EXPECT_FALSE(Ops::setBoneVisible(anim, "Missing", false));
}

TEST_F(BoneAnimationOpsTest, ABonesAtlasIsNamedByItsMaterialsTexture) {
    EXPECT_EQ(Ops::boneAtlas(anim, "Hand"), anim.atlases()[0]);
    EXPECT_EQ(Ops::boneAtlas(anim, "Root"), nullptr);  // no material
    EXPECT_EQ(Ops::boneAtlas(anim, "Missing"), nullptr);

    // A swapped-in material still finds the atlas through its texture's name.
    auto image = Texture::create(64, 64);
    image->setName("parts");
    anim.swapMaterial(*(*anim.materials())[0],
                      Material::create(kParticleAlphaBlendedShader, image));
    EXPECT_EQ(Ops::boneAtlas(anim, "Hand"), anim.atlases()[0]);
    // The material and its image are the same as before; only the name changed, and that is enough
    // to lose the atlas.
    image->setName("parts@2x");
    EXPECT_EQ(Ops::boneAtlas(anim, "Hand"), nullptr);
    image->destroy();
    EXPECT_EQ(Ops::boneAtlas(anim, "Hand"), nullptr);

    BoneAnimation& none = scene.createObject("None").addComponent<BoneAnimation>(nullptr);
    EXPECT_EQ(Ops::boneAtlas(none, "Hand"), nullptr);
}

TEST_F(BoneAnimationOpsTest, ABonesTextureIsItsFirstKeyInTheFirstClip) {
    EXPECT_EQ(Ops::boneTexture(anim, "Arm"), std::nullopt);  // its first key names none
    EXPECT_EQ(Ops::boneTexture(anim, "Hand"), "a");
    EXPECT_EQ(Ops::boneTexture(anim, "Root"), std::nullopt);
    EXPECT_EQ(Ops::boneTexture(anim, "Missing"), std::nullopt);

    // The bone names a texture of its own here, but with no clips there is no first key to read,
    // and that texture is not used in its place.
    const auto noClips = fixture::boneData(R"({"materials": ["parts"],
        "bones": [{"name": "Arm", "material": "parts", "texture": "b"}]})");
    BoneAnimation& still = scene.createObject("Still").addComponent<BoneAnimation>(noClips);
    EXPECT_EQ(Ops::boneTexture(still, "Arm"), std::nullopt);
}

TEST_F(BoneAnimationOpsTest, DepthsAreClampedAndWrittenOnlyToDepthTriggersOfTheClipsNamed) {
    // Depths are held to 0 through 32, so -4 becomes 0 and 40 becomes 32. Passing nullopt applies
    // the depth without naming clips.
    Ops::setBoneDepth(anim, "Hand", -4, std::nullopt);
    EXPECT_EQ(depthTrigger("Move", 10), 0);
    Ops::setBoneDepth(anim, "Hand", 40, std::nullopt);
    EXPECT_EQ(depthTrigger("Move", 10), 32);
    // The "Half" trigger has no depth event and keeps its depth.
    EXPECT_EQ(depthTrigger("Move", 5), 0);

    // An empty list is not the same as nullopt: it names no clips, so nothing is written. Unknown
    // clip names are passed over without stopping the ones after them.
    Ops::setBoneDepth(anim, "Hand", 12, std::vector<std::string>{});
    EXPECT_EQ(depthTrigger("Move", 10), 32);
    Ops::setBoneDepth(anim, "Hand", 12, std::vector<std::string>{"Spin", "Missing"});
    EXPECT_EQ(depthTrigger("Move", 10), 32);
    Ops::setBoneDepth(anim, "Hand", 12, std::vector<std::string>{"Missing", "Move"});
    EXPECT_EQ(depthTrigger("Move", 10), 12);
    Ops::setBoneDepth(anim, "Arm", 20, std::nullopt);  // Arm has no depth triggers
    EXPECT_EQ(depthTrigger("Move", 10), 12);

    // Later playing puts the bone at the new depth.
    Ops::play(anim, "Move", 4.0f, false);
    // One second at speed 4 covers 40 frames, well past the trigger at frame 10 that sets the
    // depth.
    anim.advance(1);
    EXPECT_EQ(anim.bones()[2].depth(), 12);

    Log::clear();
    // The unknown bone is reported even though the empty list leaves nothing to write, and it is
    // reported once.
    Ops::setBoneDepth(anim, "Foot", 3, std::vector<std::string>{});
    EXPECT_TRUE(Log::contains("Could not find bone [Foot]", Log::Level::Error));
    EXPECT_EQ(Log::lines().size(), 1u);
}

TEST_F(BoneAnimationOpsTest, ImageSwapsByNameAtlasOrIdentifier) {
    const auto& parts = anim.atlases()[0];
    const auto& extra = anim.atlases()[1];
    const int hand = 2;

    // None of these four may change the hand: an unknown target, an unknown source, another bone,
    // and a texture found only in the other atlas.
    Ops::swapImages(anim, "Hand", "b", "missing");
    Ops::swapImages(anim, "Hand", "missing", "c");
    Ops::swapImages(anim, "Root", "b", "c");
    Ops::swapImages(anim, "Hand", "b", "x");  // "x" is not in the bone's atlas
    EXPECT_EQ(shown(hand), "b");

    Ops::swapImages(anim, "Hand", "b", "c");
    EXPECT_EQ(shown(hand), "c");
    // Undoes the swap, so the next case starts from "b" again.
    anim.restoreTextures("Hand");

    // With one atlas given, it is where the new texture is looked up, while the old one is still
    // sought in the bone's own atlas.
    Ops::swapImages(anim, extra, "Hand", "b", "x");
    EXPECT_EQ(shown(hand), "x");
    anim.restoreTextures("Hand");
    Ops::swapImages(anim, extra, "Hand", "b", "b");  // "b" is not in the target atlas
    EXPECT_EQ(shown(hand), "b");

    // With two atlases the first has to hold the old texture and the second the new one.
    Ops::swapImages(anim, parts, extra, "Hand", "b", "y");
    EXPECT_EQ(shown(hand), "y");
    anim.restoreTextures("Hand");
    Ops::swapImages(anim, extra, extra, "Hand", "b", "y");  // "b" is not in atlasFrom
    EXPECT_EQ(shown(hand), "b");

    // Identifiers go through unchecked, within the bone's atlas.
    Ops::swapImages(anim, "Hand", parts->textureIdentifier("b"), parts->textureIdentifier("a"),
                    true);
    EXPECT_EQ(shown(hand), "a");
    anim.restoreTextures("Hand");
    // An identifier that matches nothing is accepted, and the bone then shows a texture with an
    // empty name.
    Ops::swapImages(anim, "Hand", parts->textureIdentifier("b"), "no such id", false);
    EXPECT_EQ(shown(hand), "");
    anim.restoreTextures("Hand");
}

TEST_F(BoneAnimationOpsTest, AnimationImageSwapsStayWithinTheirClip) {
    const auto& parts = anim.atlases()[0];
    const auto& extra = anim.atlases()[1];
    const int hand = 2;
    // Only the first two swaps may show while Move plays. The Spin swap would turn "b" into "y" if
    // it leaked, and the swap to a missing texture must not undo the one from "b" to "x".
    Ops::swapClipImages(anim, "Move", "Hand", "a", "c");
    Ops::swapClipImages(anim, "Move", extra, "Hand", "b", "x");
    Ops::swapClipImages(anim, "Spin", parts, extra, "Hand", "b", "y");
    Ops::swapClipImages(anim, "Missing", "Hand", "b", "c");
    Ops::swapClipImages(anim, "Move", "Hand", "b", "missing");
    EXPECT_EQ(shown(hand), "b");  // the bind texture belongs to no clip

    Ops::play(anim, "Move");
    // At 10 frames per second this is frame 1, where the key "a" shows as "c". The further half
    // second reaches frame 6, where "b" shows as "x".
    anim.advance(0.1f);
    EXPECT_EQ(shown(hand), "c");
    anim.advance(0.5f);
    EXPECT_EQ(shown(hand), "x");

    anim.restoreTextures("Hand");
    // Move is still the current clip, so the swap shows at once, without another advance.
    Ops::swapClipImages(anim, "Move", "Hand", parts->textureIdentifier("b"),
                        parts->textureIdentifier("a"), true);
    EXPECT_EQ(shown(hand), "a");
}
