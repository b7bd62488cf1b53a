// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "assets/BoneAnimationOps.h"
#include "common/FaceTextures.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "looks/FaceFixture.h"

using namespace engine;

namespace {

// Checks how the eyes aim the pupils, send them home and blink. The fixture seeds the random
// generator after the scene is built but before its first frame, where the random look is chosen,
// so each run repeats. Tests then give the eyes an order, advance the scene in frames of 0.02 s
// and read the result from bone transforms, shown textures and clip states. Blinks are counted
// through the scene's scheduler, which works only while nothing else is pending there. The last
// test builds its own scenes, one per seed.
class EyesTest : public ::testing::Test {
protected:
    EyesTest() {
        Random::seed(11);
        f.run(0.02f);
    }

    // What the play controller does with the finger each frame.
    void look(Vec2 world) { f.eyes->lookAt({world.x, world.y, 0}); }
    void lookStraight() { f.eyes->lookStraight(); }
    Vec3 pupil(const char* name) { return f.bone(name).localPosition(); }
    static void expectNear(Vec3 actual, Vec2 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-3f);
        EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    }
    std::size_t pendingBlinks() { return f.scene.scheduler().pendingCount(); }

    fixture::FaceScene f;
};

}  // namespace

TEST_F(EyesTest, PupilsLookAtThePointAndGoHomeWhenSent) {
    // PupilL rests at (-50, 40), PupilR at (50, 40).
    look({100, 40});
    f.run(0.02f);
    // The target is level with both pupils, so the angle is 0 and each moves 16 units along x from
    // its rest place.
    expectNear(pupil("PupilL"), {16, 0});
    expectNear(pupil("PupilR"), {16, 0});
    // A pupil is turned to the look angle less 130 degrees, here 0 - 130.
    EXPECT_NEAR(f.bone("PupilL").rotation(), -130, 1e-3f);

    // Looked at again: each angle is taken from where the pupils are now.
    const Vec2 target{-50, 140};
    // Read before looking, because the angle starts from the moved pupils. PupilL is now at x =
    // -34, so the target lies at about 99 degrees and not straight up as it would from rest. The
    // new offset is still measured from home: about (-2.5, 15.8).
    const Vec2 lw = f.bone("PupilL").position().xy(), rw = f.bone("PupilR").position().xy();
    look(target);
    f.run(0.02f);
    const float aL = std::atan2(target.y - lw.y, target.x - lw.x);
    const float aR = std::atan2(target.y - rw.y, target.x - rw.x);
    expectNear(pupil("PupilL"), {16 * std::cos(aL), 16 * std::sin(aL)});
    expectNear(pupil("PupilR"), {16 * std::cos(aR), 16 * std::sin(aR)});
    EXPECT_NEAR(f.bone("PupilR").rotation(), aR * kRad2Deg - 130, 1e-3f);

    lookStraight();
    // The turn is dropped at once, while the position glides back over the next frames.
    EXPECT_FLOAT_EQ(f.bone("PupilL").rotation(), 0);
    f.run(0.06f);
    EXPECT_NEAR(pupil("PupilL").magnitude(), 16 - 150 * 0.06f, 1e-3f);  // back at 150 units/s
    // 7 units were left and this step covers up to 9, so the pupils arrive and their tweens end.
    f.run(0.06f);
    expectNear(pupil("PupilL"), {0, 0});
    expectNear(pupil("PupilR"), {0, 0});
    EXPECT_EQ(Tween::count(f.bone("PupilL").gameObject()), 0u);
}

TEST_F(EyesTest, APointWithinSixteenUnitsOfAPupilStopsTheReturnAndMovesNothing) {
    look({100, 40});
    f.run(0.02f);
    lookStraight();
    // At 150 units/s this covers 6 of the 16 units. The asserts below make sure the pupils are
    // caught on the way, not at either end.
    f.run(0.04f);  // returning
    const Vec3 l = pupil("PupilL"), r = pupil("PupilR");
    ASSERT_GT(l.x, 0);
    ASSERT_LT(l.x, 16);

    // Only PupilR is that close, yet both pupils must stop where they are.
    look(f.bone("PupilR").position().xy() + Vec2{10, 10});  // 14.1 units from PupilR
    f.run(0.2f);
    EXPECT_EQ(pupil("PupilL"), l);
    EXPECT_EQ(pupil("PupilR"), r);
    EXPECT_EQ(Tween::count(f.bone("PupilL").gameObject()), 0u);
    EXPECT_EQ(Tween::count(f.bone("PupilR").gameObject()), 0u);
}

TEST_F(EyesTest, AMirroredOrTurnedFaceLooksTheRightWay) {
    f.face->transform().setLocalScale({-1, 1, 1});  // EyeL now sits at world x = 50
    look({50, 140});
    f.run(0.02f);
    // Straight up from PupilL: a = 90 degrees, x offset negated (cos 90 ~ 0).
    expectNear(pupil("PupilL"), {0, 16});
    // PupilR sits at world x = -50, so the target is 100 right and 100 up, at 45 degrees. Right in
    // the world is left in the mirrored face, hence the negated x.
    const float aR = std::atan2(100.0f, 100.0f);
    expectNear(pupil("PupilR"), {-16 * std::cos(aR), 16 * std::sin(aR)});

    f.face->transform().setLocalScale({1, 1, 1});
    // The turn takes EyeL's (-50, 40) to (-40, -50). The target is level with it, so the world
    // angle is 0.
    f.face->transform().setLocalRotation(90);  // EyeL now at world (-40, -50)
    look({60, -50});
    f.run(0.02f);
    // The world angle 0 is the face's -90 degrees.
    expectNear(pupil("PupilL"), {0, -16});
    // The bone's rotation is local, so it uses the face's angle of -90 degrees, not the world's 0.
    EXPECT_NEAR(f.bone("PupilL").rotation(), -90 - 130, 1e-3f);
}

TEST_F(EyesTest, BlinksFollowEveryTwoToFiveSecondsInChainsThatCancelTogether) {
    f.eyes->setBlinking(true);
    EXPECT_EQ(pendingBlinks(), 1u);
    // One frame short of the shortest wait, 2 s.
    f.run(1.98f);
    EXPECT_FALSE(f.anim->isPlaying("Eye_Clip"));
    float waited = 2;
    // The limit of 6 ends the loop if no blink ever comes; the longest allowed wait is checked
    // after it.
    while (!f.anim->isPlaying("Eye_Clip") && waited < 6) {
        f.run(0.02f);
        waited += 0.02f;
    }
    EXPECT_TRUE(f.anim->isPlaying("Eye_Clip"));
    EXPECT_LE(waited, 5.02f);
    EXPECT_EQ(pendingBlinks(), 1u);  // the next one is already asked for
    // The clip runs at 10 frames per second and shows the closed eye from frame 1 to frame 3, that
    // is from 0.1 s to 0.3 s, so 0.14 s falls inside.
    f.run(0.14f);
    EXPECT_EQ(f.shown("EyeL"), "eye_close");

    // A second call does not replace the first chain but starts another beside it, and one call
    // with false ends both.
    f.eyes->setBlinking(true);
    EXPECT_EQ(pendingBlinks(), 2u);
    f.run(12);
    EXPECT_EQ(pendingBlinks(), 2u);  // two independent chains
    f.eyes->setBlinking(false);
    EXPECT_EQ(pendingBlinks(), 0u);
    // Longer than the longest wait of 5 s plus the 0.4 s clip, so a blink that survived the cancel
    // would have had time to start.
    f.run(6);
    EXPECT_FALSE(f.anim->isPlaying("Eye_Clip"));
}

TEST_F(EyesTest, TheSmallFaceBlinksWithItsOwnClip) {
    f.eyes->setFaceKind(FaceKind::Small);
    f.eyes->setBlinking(true);
    // Just past the longest wait, so the first blink has begun whatever delay was drawn.
    f.run(5.02f);
    EXPECT_GT(f.anim->state("OneEye_Clip")->frame, 0);
    EXPECT_FALSE(f.anim->isPlaying("Eye_Clip"));
    EXPECT_FLOAT_EQ(f.anim->state("Eye_Clip")->frame, 0);

    // Blinking is not restarted: the chain already running picks up the new kind at its next
    // blink.
    f.eyes->setFaceKind(FaceKind::Normal);  // the next blink's clip
    f.run(5.1f);
    EXPECT_GT(f.anim->state("Eye_Clip")->frame, 0);
}

TEST(EyesLook, RandomPupilsForBothEyesAndFemaleEyesAboutHalfTheTime) {
    const std::vector<std::string> allPupils = kPupilTextures.names();
    std::set<std::string> pupils;
    int female = 0;
    const int faces = 100;
    for (int i = 0; i < faces; ++i) {
        // Fixed seeds, one per face, give varied looks but the same hundred on each run, so the
        // counts at the end do not wander.
        Random::seed(static_cast<std::uint64_t>(100 + i));
        fixture::FaceScene f;
        f.run(0.02f);  // start(): the random look
        const std::string l = f.shown("PupilL");
        EXPECT_EQ(f.shown("PupilR"), l);
        pupils.insert(l);

        const bool isFemale = f.eyes->isFemale;
        female += isFemale;
        // The clip's keys name the same open and closed textures for every face, so a female face
        // must have them swapped for its own as they are shown.
        BoneAnimationOps::play(*f.anim, "Eye_Clip");
        for (const char* eye : {"EyeL", "EyeR"})
            EXPECT_EQ(f.shown(eye), isFemale ? kOpenEyeFemaleTexture : kOpenEyeTexture);
        f.run(0.14f);
        for (const char* eye : {"EyeL", "EyeR"})
            EXPECT_EQ(f.shown(eye), isFemale ? kClosedEyeFemaleTexture : kClosedEyeTexture);
    }
    // Every pupil texture has to turn up at least once among the hundred faces, and none from
    // outside the list.
    EXPECT_EQ(pupils, std::set<std::string>(allPupils.begin(), allPupils.end()));
    // About half, with room for chance: 36 to 62 of the 100 faces pass.
    EXPECT_GT(female, faces * 35 / 100);
    EXPECT_LT(female, faces * 63 / 100);
}
