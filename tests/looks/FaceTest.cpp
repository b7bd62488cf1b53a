// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/FaceTextures.h"
#include "engine/core/Random.h"
#include "looks/FaceFixture.h"

using namespace engine;

namespace {

std::set<std::string> namesOf(const FaceTextureFamily& family) {
    const std::vector<std::string> names = family.names();
    return {names.begin(), names.end()};
}

const std::map<std::string, std::set<std::string>> kMouths{
    {"Normal", namesOf(kHappyMouthTextures)},
    {"Sad", namesOf(kSadMouthTextures)},
    {"Agly", {std::string(kAngryMouthTexture)}},
    {"Think", namesOf(kThinkMouthTextures)},
};

const std::map<Emotion, std::string> kClips{{Emotion::Normal, "Normal"},
                                            {Emotion::Sad, "Sad"},
                                            {Emotion::Angry, "Agly"},
                                            {Emotion::Think, "Think"}};

class FaceTest : public ::testing::Test {
protected:
    FaceTest() {
        Random::seed(7);
        f.run(0.02f);  // the first frame: start() calls
    }

    // Sets a random emotion and lets the animation show it.
    void setRandomEmotion() {
        f.controller->setRandomEmotion();
        f.run(0.02f);
    }
    std::size_t pendingBlinks() { return f.scene.scheduler().pendingCount(); }

    fixture::FaceScene f;
};

}  // namespace

TEST_F(FaceTest, EmotionsPlayTheirClipWithAMouthOfTheirOwnNeverTheSameTwiceInARow) {
    std::map<std::string, std::set<std::string>> seen;
    Emotion last = Emotion::None;
    for (int i = 0; i < 300; ++i) {
        setRandomEmotion();
        const Emotion now = f.controller->previousEmotion;
        ASSERT_NE(now, last);
        ASSERT_TRUE(kClips.count(now));
        const std::string& clip = kClips.at(now);
        EXPECT_EQ(f.mouthClip(), clip);
        EXPECT_TRUE(f.anim->isPlaying(clip));
        for (const auto& [emotion, other] : kClips)  // one emotion plays at a time
            EXPECT_EQ(f.anim->isPlaying(other), other == clip) << other;
        seen[clip].insert(f.shown("Mouth"));
        last = now;
    }
    EXPECT_EQ(seen, kMouths);  // every variant of every emotion, and nothing else
}

TEST_F(FaceTest, ALaughPlaysOnceWithItsSoundAndReturnsToTheEmotionBefore) {
    setRandomEmotion();
    const Emotion before = f.controller->previousEmotion;
    const std::string clip = kClips.at(before);

    f.controller->laugh();
    EXPECT_TRUE(f.controller->isLaughing());
    EXPECT_EQ(f.laughSounds(), 1);
    f.run(0.3f);  // past the "Other" trigger, which changes nothing
    EXPECT_TRUE(f.controller->isLaughing());
    EXPECT_EQ(f.mouthClip(), "Laught");
    const std::set<std::string> laughMouths{
        std::string(kEatMouthTexture), kHappyMouthTextures.name(2), kHappyMouthTextures.name(4)};
    EXPECT_TRUE(laughMouths.count(f.shown("Mouth"))) << f.shown("Mouth");

    const float frame = f.anim->state("Laught")->frame;
    f.controller->laugh();  // no restart, no second sound
    EXPECT_EQ(f.anim->state("Laught")->frame, frame);
    EXPECT_EQ(f.laughSounds(), 1);

    f.run(0.6f);  // "OnLaughtComplete" at 0.8 s
    EXPECT_FALSE(f.controller->isLaughing());
    EXPECT_EQ(f.controller->previousEmotion, before);
    EXPECT_EQ(f.mouthClip(), clip);
    EXPECT_TRUE(kMouths.at(clip).count(f.shown("Mouth"))) << f.shown("Mouth");

    // The next random emotion cannot be the one the laugh returned to.
    for (int i = 0; i < 20; ++i) {
        const Emotion returned = f.controller->previousEmotion;
        f.controller->laugh();
        f.run(1);
        ASSERT_EQ(f.controller->previousEmotion, returned);
        setRandomEmotion();
        ASSERT_NE(f.controller->previousEmotion, returned);
    }
    EXPECT_EQ(f.laughSounds(), 21);
}

TEST_F(FaceTest, TheMouthVariantIsDrawnAgainAfterEachLaugh) {
    setRandomEmotion();
    std::set<std::string> mouths;
    for (int i = 0; i < 30; ++i) {
        f.controller->laugh();
        f.run(1);
        mouths.insert(f.shown("Mouth"));
    }
    EXPECT_EQ(mouths, kMouths.at(kClips.at(f.controller->previousEmotion)));
}

TEST_F(FaceTest, ALaughWithoutAnyEmotionEndsOnTheBareMouth) {
    f.controller->laugh();
    f.run(1);
    EXPECT_FALSE(f.controller->isLaughing());
    EXPECT_EQ(f.controller->previousEmotion, Emotion::None);
    EXPECT_EQ(f.mouthClip(), "Laught");             // no clip of an emotion took over
    EXPECT_EQ(f.shown("Mouth"), kEatMouthTexture);  // restored
}

TEST_F(FaceTest, BeforeItsFirstFrameTheFaceSwapsInTheLoadedAtlasImage) {
    EXPECT_EQ((*f.anim->materials())[0]->mainTexture()->width(), 220);
    EXPECT_EQ((*f.anim->materials())[0]->mainTexture()->name(), "face");
}

TEST_F(FaceTest, ShowingStartsOneBlinkChainAndAnEmotionHidingOnlyStopsTheDrawing) {
    EXPECT_FALSE(f.controller->isShown);
    f.controller->show(false);
    EXPECT_EQ(pendingBlinks(), 0u);

    EXPECT_FALSE(f.anim->rendererEnabled());
    f.controller->show(true);
    EXPECT_TRUE(f.anim->rendererEnabled());
    EXPECT_EQ(pendingBlinks(), 1u);
    const Emotion shown = f.controller->previousEmotion;
    EXPECT_NE(shown, Emotion::None);

    f.controller->show(true);
    EXPECT_EQ(pendingBlinks(), 1u);
    EXPECT_EQ(f.controller->previousEmotion, shown);

    f.controller->show(false);
    EXPECT_FALSE(f.anim->rendererEnabled());
    EXPECT_EQ(pendingBlinks(), 0u);
    EXPECT_EQ(f.controller->previousEmotion, shown);

    f.controller->laugh();
    EXPECT_TRUE(f.controller->isLaughing());
    EXPECT_EQ(f.laughSounds(), 1);
    f.run(1);
    EXPECT_FALSE(f.controller->isLaughing());
    EXPECT_EQ(f.mouthClip(), kClips.at(shown));
}

TEST_F(FaceTest, TheSmallFaceHoldsItsLayoutUntilTheNormalFaceComesBack) {
    setRandomEmotion();
    f.controller->setFaceKind(FaceKind::Small);
    EXPECT_EQ(f.controller->faceKind(), FaceKind::Small);
    EXPECT_EQ(f.eyes->faceKind(), FaceKind::Small);
    EXPECT_TRUE(f.anim->isPlaying("OneEye"));
    const Emotion kept = f.controller->previousEmotion;

    f.anim->stop("OneEye");
    f.controller->setFaceKind(FaceKind::Small);  // the same kind: nothing happens
    EXPECT_FALSE(f.anim->isPlaying("OneEye"));
    f.anim->play("OneEye");

    for (int i = 0; i < 4; ++i) setRandomEmotion();  // emotions do not undo the small face
    f.controller->laugh();
    f.run(1);
    EXPECT_EQ(f.bone("EyeR").localScale().x, 0);
    EXPECT_EQ(f.bone("EyeL").localPosition().x, 0);
    EXPECT_NE(f.controller->previousEmotion, kept);

    // Back to normal: "Normal", then a random emotion that differs from the last
    // one, which takes the place of "Normal".
    for (int i = 0; i < 10; ++i) {
        f.controller->setFaceKind(FaceKind::Small);
        const Emotion last = f.controller->previousEmotion;
        f.controller->setFaceKind(FaceKind::Normal);
        EXPECT_EQ(f.eyes->faceKind(), FaceKind::Normal);
        EXPECT_FALSE(f.anim->isPlaying("OneEye"));
        EXPECT_TRUE(f.anim->isPlaying(kClips.at(f.controller->previousEmotion)));
        EXPECT_NE(f.controller->previousEmotion, last);
    }
    f.run(0.02f);
    EXPECT_EQ(f.mouthClip(), kClips.at(f.controller->previousEmotion));
    EXPECT_EQ(f.bone("EyeL").localPosition().x, -50);
    EXPECT_EQ(f.bone("EyeR").localScale().x, 1);

    // A value that names no kind plays nothing but still reaches the eyes.
    f.anim->stopAll();
    f.controller->setFaceKind(static_cast<FaceKind>(5));
    EXPECT_EQ(f.eyes->faceKind(), static_cast<FaceKind>(5));
    for (const AnimationClip& c : f.anim->data()->clips) EXPECT_FALSE(f.anim->isPlaying(c.name));
}

// A small figure that grows back to the normal face while it laughs laughs on,
// and the laugh brings back its emotion at the end.
TEST_F(FaceTest, TurningNormalDuringALaughLetsTheLaughPlayOn) {
    setRandomEmotion();
    const Emotion before = f.controller->previousEmotion;
    f.controller->setFaceKind(FaceKind::Small);
    f.controller->laugh();
    f.run(0.3f);
    f.controller->setFaceKind(FaceKind::Normal);
    EXPECT_TRUE(f.controller->isLaughing());
    EXPECT_FALSE(f.anim->isPlaying("OneEye"));
    EXPECT_EQ(f.controller->previousEmotion, before);
    f.run(0.6f);
    EXPECT_FALSE(f.controller->isLaughing());
    EXPECT_EQ(f.mouthClip(), kClips.at(before));
}

// Resting, the face holds its emotion on its frame and the scene waits between
// blinks; what the face sets while resting is shown and held, a laugh plays
// through, and out of the rest the clips go on from where they stood.
TEST_F(FaceTest, ARestingFaceHoldsItsEmotionWhileBlinksAndLaughsPlayOn) {
    f.controller->show(true);
    f.run(0.34f);
    const std::string clip = kClips.at(f.controller->previousEmotion);
    f.controller->setResting(true);
    EXPECT_TRUE(f.controller->isResting());
    const float held = f.anim->state(clip)->frame;
    int idleFrames = 0;
    for (int i = 0; i < 300; ++i) {  // 6 s: a blink or two
        // The frame a blink ends in is followed by one that shows the held eyes again.
        const bool wasBlinking = f.anim->isPlaying("Eye_Clip");
        f.run(0.02f);
        idleFrames += f.scene.isIdle();
        if (!wasBlinking && !f.anim->isPlaying("Eye_Clip")) {
            EXPECT_TRUE(f.scene.isIdle()) << i;
        }
    }
    EXPECT_GT(f.anim->state("Eye_Clip")->frame, 0);  // it blinked
    EXPECT_GT(idleFrames, 250);
    EXPECT_TRUE(f.anim->isPlaying(clip));
    EXPECT_FLOAT_EQ(f.anim->state(clip)->frame, held);
    EXPECT_EQ(f.mouthClip(), clip);

    setRandomEmotion();
    const std::string next = kClips.at(f.controller->previousEmotion);
    const float nextHeld = f.anim->state(next)->frame;
    f.controller->setFaceKind(FaceKind::Small);
    f.run(0.5f);
    EXPECT_EQ(f.mouthClip(), next);
    EXPECT_FLOAT_EQ(f.anim->state(next)->frame, nextHeld);
    EXPECT_FLOAT_EQ(f.anim->state("OneEye")->frame, 0);
    EXPECT_EQ(f.bone("EyeL").localPosition().x, 0);

    f.controller->laugh();
    f.run(0.1f);
    EXPECT_EQ(f.mouthClip(), "Laught");
    f.run(1);
    EXPECT_FALSE(f.controller->isLaughing());
    EXPECT_EQ(f.mouthClip(), next);
    EXPECT_FLOAT_EQ(f.anim->state(next)->frame, nextHeld);

    f.controller->setResting(false);
    EXPECT_FALSE(f.scene.isIdle());
    f.run(0.2f);
    EXPECT_NEAR(f.anim->state(next)->frame, nextHeld + 2, 1e-3f);
    EXPECT_NEAR(f.anim->state("OneEye")->frame, 2, 1e-3f);
}

std::string authoredFace() {
    std::ifstream in(PJ_DATA_DIR "/Animations/face.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AuthoredFace, LaughsAndReturnsToTheEmotionBefore) {
    fixture::FaceScene f(authoredFace());
    ASSERT_NE(f.anim->data(), nullptr);
    for (const char* clip :
         {"Normal", "Sad", "Agly", "Think", "Laught", "OneEye", "Eye_Clip", "OneEye_Clip"})
        EXPECT_GE(f.anim->clipIndex(clip), 0) << clip;
    Random::seed(3);
    f.run(0.02f);
    f.controller->show(true);
    f.run(0.5f);
    const Emotion before = f.controller->previousEmotion;
    const std::string clip = kClips.at(before);

    f.controller->laugh();
    f.run(0.02f);
    EXPECT_TRUE(f.controller->isLaughing());
    const std::set<std::string> laughMouths{
        std::string(kEatMouthTexture), kHappyMouthTextures.name(2), kHappyMouthTextures.name(4)};
    EXPECT_TRUE(laughMouths.count(f.shown("Mouth"))) << f.shown("Mouth");
    float laughed = 0.02f;
    while (f.controller->isLaughing() && laughed < 3) {
        f.run(0.02f);
        laughed += 0.02f;
    }
    EXPECT_FALSE(f.controller->isLaughing());
    EXPECT_GT(laughed, 0.9f);
    EXPECT_LT(laughed, 1.5f);
    EXPECT_EQ(f.controller->previousEmotion, before);
    EXPECT_TRUE(f.anim->isPlaying(clip));
    f.run(0.02f);  // the emotion's pose comes with the next frame
    EXPECT_TRUE(kMouths.at(clip).count(f.shown("Mouth"))) << f.shown("Mouth");
}

// Laughs at random moments of the blink chain, on the normal face, on the small
// one and on a face that turns small halfway through its laugh.
TEST(AuthoredFace, ALaughShutsTheEyesItsOwnWayAndNoBlinkOpensThem) {
    fixture::FaceScene f(authoredFace());
    Random::seed(11);
    f.run(0.02f);
    f.controller->show(true);
    for (int laugh = 0; laugh < 15; ++laugh) {
        SCOPED_TRACE(laugh);
        if (laugh == 6) f.controller->setFaceKind(FaceKind::Small);
        if (laugh == 12) f.controller->setFaceKind(FaceKind::Normal);
        f.run(Random::range(0.5f, 3.0f));
        f.controller->laugh();
        for (float t = 0; f.controller->isLaughing() && t < 3; t += 0.02f) {
            if (laugh >= 12 && t > 0.3f) f.controller->setFaceKind(FaceKind::Small);
            f.run(0.02f);
            if (!f.controller->isLaughing()) break;
            EXPECT_FALSE(f.anim->isPlaying("Eye_Clip"));
            EXPECT_FALSE(f.anim->isPlaying("OneEye_Clip"));
            const float frame = f.anim->state("Laught")->frame;
            if (frame < 3 || frame > 31) continue;
            // Shut upside down, the laugh's way, not the blink's.
            EXPECT_EQ(f.shown("EyeL").rfind("eye_close", 0), 0u) << f.shown("EyeL");
            EXPECT_LT(f.bone("EyeL").localScale().y, 0) << frame;
            if (f.controller->faceKind() == FaceKind::Small) {
                EXPECT_EQ(f.bone("EyeR").localScale().x, 0);
                EXPECT_EQ(f.bone("EyeL").localPosition().x, 0);
            }
        }
    }
    // The blinks go on after the laughs.
    bool blinked = false;
    for (float t = 0; t < 6 && !blinked; t += 0.02f) {
        f.run(0.02f);
        blinked = f.anim->isPlaying("OneEye_Clip");
    }
    EXPECT_TRUE(blinked);
}
