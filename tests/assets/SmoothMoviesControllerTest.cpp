/*
 * Exercises SmoothMoviesController's static functions on a BoneAnimation built from the
 * kArmAnimation fixture. The functions get the animation as an argument, so the tests look for
 * their effects in the component: clip states, bones, trigger depths and the textures shown. Clips
 * move only when a test calls advance(), and changes made early in a test carry over to its later
 * steps. BoneAnimationOpsTest expects the same results from BoneAnimationOps, so a change of
 * behaviour in one interface needs a look at the other.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "assets/SmoothMoviesController.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "support/BoneFixture.h"

using namespace engine;
using SMC = SmoothMoviesController;

namespace {

class SmoothMoviesControllerTest : public ::testing::Test {
protected:
    SmoothMoviesControllerTest()
        : anim(scene.createObject("Anim").addComponent<BoneAnimation>(
              fixture::boneData(fixture::kArmAnimation))) {}

    std::string shown(int bone) { return anim.shownTexture(bone).name(); }
    // Finds the trigger frame by clip and exact frame number and gives the depth of its first bone
    // trigger. The result -1 means no such frame; it lies outside the clamped depth range, so a
    // failed search can't look like a real depth.
    int depthTrigger(std::string_view clip, float frame) {
        for (const TriggerFrame& f : anim.triggerFrames())
            if (f.clip == anim.clipIndex(clip) && f.frame == frame) return f.boneTriggers[0].depth;
        return -1;
    }

    // Must stay above the reference, which the constructor binds to a component created in this
    // scene.
    Scene scene;
    BoneAnimation& anim;
};

}  // namespace

TEST_F(SmoothMoviesControllerTest, PlaysForwardsOrBackwardsAndReportsAPositiveDuration) {
    // Ten frames at 10 per second last 1 s, and speed 2 halves that. The return value is this
    // time, not the clip's length in frames.
    EXPECT_FLOAT_EQ(SMC::PlayAnimation(anim, "Move", 2.0f, false), 0.5f);
    EXPECT_FLOAT_EQ(anim.state("Move")->frame, 0);
    EXPECT_FLOAT_EQ(anim.state("Move")->speed, 2);
    EXPECT_TRUE(anim.isPlaying("Move"));
    anim.advance(0.1f);

    // Playing in reverse sets the clip to its end and makes the speed negative. The 0.25 s below
    // cover 0.25 x 20 = 5 frames, from 10 down to 5.
    EXPECT_FLOAT_EQ(SMC::PlayAnimation(anim, "Move", 2.0f, true), 0.5f);
    EXPECT_FLOAT_EQ(anim.state("Move")->frame, 10);
    EXPECT_FLOAT_EQ(anim.state("Move")->speed, -2);
    anim.advance(0.25f);
    EXPECT_FLOAT_EQ(anim.state("Move")->frame, 5);

    EXPECT_FLOAT_EQ(SMC::PlayAnimation(anim, 4.0f, "Nudge"), 0.1f);
    // The third argument is the direction here, not a speed, so the clip runs at -1 and takes its
    // full 0.4 s.
    EXPECT_FLOAT_EQ(SMC::PlayAnimation(anim, "Nudge", true), 0.4f);
    EXPECT_FLOAT_EQ(anim.state("Nudge")->speed, -1);
    EXPECT_FLOAT_EQ(SMC::PlayAnimation(anim, "Nudge"), 0.4f);
    EXPECT_FLOAT_EQ(anim.state("Nudge")->frame, 0);

    // An unknown clip gives -1. Real times are never negative, even in reverse, so callers can
    // test the sign.
    EXPECT_FLOAT_EQ(SMC::PlayAnimation(anim, "Missing", 1.0f, true), -1);
    EXPECT_FALSE(SMC::CheckAnimationClip(anim, "Missing"));
    EXPECT_TRUE(SMC::CheckAnimationClip(anim, "Spin"));
    EXPECT_EQ(SMC::GetAnimationClip(anim, "Spin")->fps, 10);

    // A component may exist without animation data; clip lookups then find nothing and playing
    // reports -1.
    BoneAnimation& none = scene.createObject("None").addComponent<BoneAnimation>(nullptr);
    EXPECT_EQ(SMC::GetAnimationClip(none, "Move"), nullptr);
    EXPECT_FLOAT_EQ(SMC::PlayAnimation(none, "Move"), -1);
}

TEST_F(SmoothMoviesControllerTest, SpeedsLengthsAndTimes) {
    // This value asks for no change. It is tried after a stopped, a reversed and a slowed clip to
    // show that none of these speeds is overwritten.
    const float noChange = std::numeric_limits<float>::lowest();
    for (float speed : {0.0f, -3.0f, 0.5f}) {
        SMC::SetAnimationSpeed(anim, "Move", speed);
        EXPECT_FLOAT_EQ(anim.state("Move")->speed, speed);
        SMC::SetAnimationSpeed(anim, "Move", noChange);
        EXPECT_FLOAT_EQ(anim.state("Move")->speed, speed);
    }
    // 0.5 x 10 frames per second over 10 frames: half the clip per second.
    EXPECT_FLOAT_EQ(SMC::GetAnimationSpeed(anim, "Move"), 0.5f);

    // Halves round to the even number, so the result isn't always the next frame up: 12.5 gives
    // 12, but 13.5 gives 14.
    EXPECT_EQ(SMC::GetAnimationFrame(anim, "Odd"), 12);   // 12.5
    EXPECT_EQ(SMC::GetAnimationFrame(anim, "Even"), 14);  // 13.5
    EXPECT_EQ(SMC::GetAnimationFrame(anim, "Move"), 10);

    // Computed from the whole-frame count, 12 / 10 = 1.2 s, so it is slightly shorter than the
    // clip's 12.5 frames.
    EXPECT_FLOAT_EQ(SMC::GetAnimationTime(anim, "Odd", 1), 1.2f);
    EXPECT_FLOAT_EQ(SMC::GetAnimationTime(anim, "Move", -4), 0.25f);
    // A stopped clip never ends, and the division by zero speed is reported as infinity, unlike
    // the -1 for an unknown clip.
    EXPECT_TRUE(std::isinf(SMC::GetAnimationTime(anim, "Move", 0)));
    EXPECT_FLOAT_EQ(SMC::GetAnimationTime(anim, "Missing", 1), -1);
    EXPECT_FLOAT_EQ(SMC::GetAnimationTime(anim, "Move"), 2);  // at the current 0.5
    EXPECT_FLOAT_EQ(SMC::GetAnimationTime(anim, "Missing"), -1);
}

TEST_F(SmoothMoviesControllerTest, BonesByNameTheFirstOfSeveral) {
    EXPECT_EQ(SMC::GetBoneSourceID(anim, "Arm"), 1);
    EXPECT_EQ(SMC::GetBoneSourceID(anim, "Missing"), -1);
    // The address is compared, so the function must return the animation's own bone and not a
    // copy.
    EXPECT_EQ(SMC::GetBone(anim, "Arm"), &anim.bones()[1]);
    EXPECT_EQ(SMC::GetBone(anim, "Missing"), nullptr);

    EXPECT_TRUE(SMC::SetBoneVisible(anim, "Arm", false));
    EXPECT_FALSE(anim.bones()[1].active());
    // Only the first bone with the name is switched; bone 3 has to keep its state.
    EXPECT_TRUE(anim.bones()[3].active());
    EXPECT_TRUE(SMC::SetBoneVisible(anim, "Arm", true));
    EXPECT_TRUE(anim.bones()[1].active());
    EXPECT_FALSE(SMC::SetBoneVisible(anim, "Missing", false));
}

TEST_F(SmoothMoviesControllerTest, ABonesAtlasIsNamedByItsMaterialsTexture) {
    EXPECT_EQ(SMC::GetBoneAtlas(anim, "Hand"), anim.atlases()[0]);
    EXPECT_EQ(SMC::GetBoneAtlas(anim, "Root"), nullptr);  // no material
    EXPECT_EQ(SMC::GetBoneAtlas(anim, "Missing"), nullptr);

    // A swapped-in material still finds the atlas through its texture's name.
    auto image = Texture::create(64, 64);
    image->setName("parts");
    // The material is replaced in the animation, not in the atlas, so the atlas can now be found
    // only by comparing names.
    anim.swapMaterial(*(*anim.materials())[0],
                      Material::create(kParticleAlphaBlendedShader, image));
    EXPECT_EQ(SMC::GetBoneAtlas(anim, "Hand"), anim.atlases()[0]);
    // Renaming the texture breaks the link at once, which shows that the name is read on each call
    // and compared in full.
    image->setName("parts@2x");
    EXPECT_EQ(SMC::GetBoneAtlas(anim, "Hand"), nullptr);
    image->destroy();
    EXPECT_EQ(SMC::GetBoneAtlas(anim, "Hand"), nullptr);

    BoneAnimation& none = scene.createObject("None").addComponent<BoneAnimation>(nullptr);
    EXPECT_EQ(SMC::GetBoneAtlas(none, "Hand"), nullptr);
}

TEST_F(SmoothMoviesControllerTest, ABonesTextureIsItsFirstKeyInTheFirstClip) {
    EXPECT_EQ(SMC::GetBoneTexture(anim, "Arm"), std::nullopt);  // its first key names none
    EXPECT_EQ(SMC::GetBoneTexture(anim, "Hand"), "a");
    EXPECT_EQ(SMC::GetBoneTexture(anim, "Root"), std::nullopt);
    EXPECT_EQ(SMC::GetBoneTexture(anim, "Missing"), std::nullopt);

    // The bone's own texture "b" is not an answer here: the function looks for a key in the first
    // clip, and there is no clip.
    const auto noClips = fixture::boneData(R"({"materials": ["parts"],
        "bones": [{"name": "Arm", "material": "parts", "texture": "b"}]})");
    BoneAnimation& still = scene.createObject("Still").addComponent<BoneAnimation>(noClips);
    EXPECT_EQ(SMC::GetBoneTexture(still, "Arm"), std::nullopt);
}

TEST_F(SmoothMoviesControllerTest, DepthsAreClampedAndWrittenOnlyToDepthTriggersOfTheClipsNamed) {
    // With nullopt the clips aren't filtered. The depth is limited to 0..32 before it is stored,
    // so -4 and 40 end up at the two limits.
    SMC::UpdateBoneDepth(anim, "Hand", -4, std::nullopt);
    EXPECT_EQ(depthTrigger("Move", 10), 0);
    SMC::UpdateBoneDepth(anim, "Hand", 40, std::nullopt);
    EXPECT_EQ(depthTrigger("Move", 10), 32);
    // The "Half" trigger has no depth event and keeps its depth.
    EXPECT_EQ(depthTrigger("Move", 5), 0);

    // An empty list filters out every clip, so the 32 from the previous call stays.
    SMC::UpdateBoneDepth(anim, "Hand", 12, std::vector<std::string>{});
    EXPECT_EQ(depthTrigger("Move", 10), 32);
    SMC::UpdateBoneDepth(anim, "Hand", 12, std::vector<std::string>{"Spin", "Missing"});
    EXPECT_EQ(depthTrigger("Move", 10), 32);
    // "Missing" comes first to show that an unknown name doesn't end the loop before "Move" is
    // reached.
    SMC::UpdateBoneDepth(anim, "Hand", 12, std::vector<std::string>{"Missing", "Move"});
    EXPECT_EQ(depthTrigger("Move", 10), 12);
    SMC::UpdateBoneDepth(anim, "Arm", 20, std::nullopt);  // Arm has no depth triggers
    EXPECT_EQ(depthTrigger("Move", 10), 12);

    // Later playing puts the bone at the new depth.
    SMC::PlayAnimation(anim, "Move", 4.0f, false);
    // Ten frames at 40 per second take 0.25 s, so this step is long enough to fire the trigger at
    // frame 10, which hands its depth to the bone.
    anim.advance(1);
    EXPECT_EQ(anim.bones()[2].depth(), 12);

    Log::clear();
    // Clearing the log first lets the count below prove that a wrong bone name gives exactly one
    // line, even with no clips to change.
    SMC::UpdateBoneDepth(anim, "Foot", 3, std::vector<std::string>{});
    EXPECT_TRUE(Log::contains("Could not find bone [Foot]", Log::Level::Error));
    EXPECT_EQ(Log::lines().size(), 1u);
}

TEST_F(SmoothMoviesControllerTest, ImageSwapsByNameAtlasOrIdentifier) {
    const auto& parts = anim.atlases()[0];
    const auto& extra = anim.atlases()[1];
    const int hand = 2;

    // A swap is dropped without effect if either name is missing or the bone has no atlas, so four
    // failed attempts leave "b" in place.
    SMC::ChangeImages(anim, "Hand", "b", "missing");
    SMC::ChangeImages(anim, "Hand", "missing", "c");
    SMC::ChangeImages(anim, "Root", "b", "c");
    SMC::ChangeImages(anim, "Hand", "b", "x");  // "x" is not in the bone's atlas
    EXPECT_EQ(shown(hand), "b");

    SMC::ChangeImages(anim, "Hand", "b", "c");
    EXPECT_EQ(shown(hand), "c");
    // Restoring between cases matters because swaps persist: each following check relies on the
    // bone showing "b" again.
    anim.restoreTextures("Hand");

    SMC::ChangeImages(anim, extra, "Hand", "b", "x");
    EXPECT_EQ(shown(hand), "x");
    anim.restoreTextures("Hand");
    SMC::ChangeImages(anim, extra, "Hand", "b", "b");  // "b" is not in the target atlas
    EXPECT_EQ(shown(hand), "b");

    // With two atlases given, the first is searched for the old picture and the second for the new
    // one.
    SMC::ChangeImages(anim, parts, extra, "Hand", "b", "y");
    EXPECT_EQ(shown(hand), "y");
    anim.restoreTextures("Hand");
    SMC::ChangeImages(anim, extra, extra, "Hand", "b", "y");  // "b" is not in atlasFrom
    EXPECT_EQ(shown(hand), "b");

    // Identifiers go through unchecked, within the bone's atlas.
    SMC::ChangeImages(anim, "Hand", parts->textureIdentifier("b"), parts->textureIdentifier("a"),
                      true);
    EXPECT_EQ(shown(hand), "a");
    anim.restoreTextures("Hand");
    // Unlike names, identifiers aren't looked up first. An unknown one replaces the picture, and
    // the bone's texture then has an empty name.
    SMC::ChangeImages(anim, "Hand", parts->textureIdentifier("b"), "no such id", false);
    EXPECT_EQ(shown(hand), "");
    anim.restoreTextures("Hand");
}

TEST_F(SmoothMoviesControllerTest, AnimationImageSwapsStayWithinTheirClip) {
    const auto& parts = anim.atlases()[0];
    const auto& extra = anim.atlases()[1];
    const int hand = 2;
    // These swaps are stored per clip and wait until that clip plays. The unknown clip and the
    // unknown picture are ignored, so the b to x swap for "Move" survives the last call.
    SMC::ChangeAnimationImages(anim, "Move", "Hand", "a", "c");
    SMC::ChangeAnimationImages(anim, "Move", extra, "Hand", "b", "x");
    SMC::ChangeAnimationImages(anim, "Spin", parts, extra, "Hand", "b", "y");
    SMC::ChangeAnimationImages(anim, "Missing", "Hand", "b", "c");
    SMC::ChangeAnimationImages(anim, "Move", "Hand", "b", "missing");
    EXPECT_EQ(shown(hand), "b");  // the bind texture belongs to no clip

    SMC::PlayAnimation(anim, "Move");
    // At 10 frames per second this is frame 1, where the key names "a". The next step reaches
    // frame 6, where it names "b", so both swaps of "Move" are seen.
    anim.advance(0.1f);
    EXPECT_EQ(shown(hand), "c");
    anim.advance(0.5f);
    EXPECT_EQ(shown(hand), "x");

    anim.restoreTextures("Hand");
    // The clip hasn't moved since the last check and its current key names "b", so the new swap
    // takes effect without another step.
    SMC::ChangeAnimationImages(anim, "Move", "Hand", parts->textureIdentifier("b"),
                               parts->textureIdentifier("a"), true);
    EXPECT_EQ(shown(hand), "a");
}
