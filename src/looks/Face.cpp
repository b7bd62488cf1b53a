// SPDX-License-Identifier: GPL-3.0-or-later
#include "looks/Face.h"

#include <array>

#include "assets/BoneAnimationOps.h"
#include "assets/TextureService.h"
#include "audio/AudioController.h"
#include "common/FaceTextures.h"
#include "common/RandomDraws.h"
#include "common/ScreenPan.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "looks/Eyes.h"

namespace {

constexpr const char* kMouthBone = "Mouth";
constexpr const char* kLaughClip = "Laught";
// Over the small face's layout, which holds its eye open otherwise: the laugh's
// shut eye, played alongside the laugh.
constexpr const char* kSmallFaceLaughClip = "OneEye_Laught";
constexpr const char* kMiniFaceClip = "OneEye";
// The emotions' clips key the same bones: the one played last hides the others.
constexpr std::array<const char*, 4> kEmotionClips{"Normal", "Sad", "Agly", "Think"};
constexpr std::string_view kAuthoredLaughMouth = kEatMouthTexture;

// One of the family, drawn from engine::Random.
std::string anyOf(const FaceTextureFamily& family) {
    return family.name(engine::Random::range(family.first, family.last + 1));
}

}  // namespace

void Face::start() {
    if (auto* textures = scene().findService<TextureService>())
        textures->swapMaterials(&gameObject());
    if (engine::BoneAnimation* anim = animation.get())
        anim->addUserTriggerListener(
            *this, [this](const engine::UserTriggerEvent& e) { onAnimationTrigger(e); });
}

void Face::show(bool flag) {
    if (flag == isShown) return;
    isShown = flag;
    if (engine::BoneAnimation* anim = animation.get()) anim->setRendererEnabled(flag);
    if (Eyes* e = eyes.get()) e->setBlinking(flag);
    if (flag) setRandomEmotion();
}

void Face::setRandomEmotion() {
    setEmotion(
        static_cast<Emotion>(RandomDraws::idOtherThan(1, 5, static_cast<float>(previousEmotion))));
}

void Face::setEmotion(Emotion emotion) {
    std::string clip, mouth;
    switch (emotion) {
        case Emotion::Normal:
            clip = "Normal";
            mouth = anyOf(kHappyMouthTextures);
            break;
        case Emotion::Sad:
            clip = "Sad";
            mouth = anyOf(kSadMouthTextures);
            break;
        case Emotion::Angry:
            clip = "Agly";
            mouth = kAngryMouthTexture;
            break;
        case Emotion::Think:
            clip = "Think";
            mouth = anyOf(kThinkMouthTextures);
            break;
        case Emotion::None:
            break;
    }
    if (engine::BoneAnimation* anim = animation.get()) {
        anim->restoreTextures(kMouthBone);
        anim->stop(kLaughClip);
        anim->stop(kSmallFaceLaughClip);
        // Hidden under the new one, the others would only cost their poses.
        for (const char* other : kEmotionClips)
            if (other != clip) anim->stop(other);
        // No emotion yet (a laugh before any): the bare face, no clip of its own.
        if (!clip.empty()) {
            anim->play(clip);
            // Every emotion's clip keys the first happy mouth.
            BoneAnimationOps::swapImages(
                *anim, kMouthBone, kHappyMouthTextures.name(kHappyMouthTextures.first), mouth);
        }
    }
    if (Eyes* e = eyes.get()) e->setBlinksHeld(false);
    previousEmotion = emotion;
}

void Face::laugh() {
    engine::BoneAnimation* anim = animation.get();
    if (!anim || isLaughing()) return;
    if (Eyes* e = eyes.get()) e->setBlinksHeld(true);
    anim->play(kLaughClip);
    if (faceKind_ == FaceKind::Small) playSmallFaceLaugh(*anim);
    anim->restoreTextures(kMouthBone);
    const std::array<std::string, 3> laughMouths{
        std::string(kEatMouthTexture), kHappyMouthTextures.name(2), kHappyMouthTextures.name(4)};
    BoneAnimationOps::swapImages(
        *anim, kMouthBone, kAuthoredLaughMouth,
        laughMouths[static_cast<std::size_t>(engine::Random::range(0, 3))]);
    if (auto* audio = scene().findService<AudioController>())
        audio->playSoundEffect(SoundId::Laugh, {.pan = screenPan(transform().position())});
}

bool Face::isLaughing() const {
    const engine::BoneAnimation* anim = animation.get();
    return anim && anim->isPlaying(kLaughClip);
}

void Face::setFaceKind(FaceKind value) {
    if (value == faceKind_) return;
    faceKind_ = value;
    engine::BoneAnimation* anim = animation.get();
    switch (value) {
        case FaceKind::Small:
            if (anim) {
                anim->play(kMiniFaceClip);
                if (isLaughing()) playSmallFaceLaugh(*anim);
            }
            break;
        case FaceKind::Normal:
            if (anim) {
                // The small face's clip holds its layout over every emotion while it plays.
                anim->stop(kMiniFaceClip);
                anim->stop(kSmallFaceLaughClip);
                anim->play("Normal");
            }
            // A laugh under way plays on and brings back its emotion when it ends.
            if (!isLaughing()) setRandomEmotion();
            break;
    }
    if (Eyes* e = eyes.get()) e->setFaceKind(value);
}

void Face::setResting(bool resting) {
    if (resting == resting_) return;
    resting_ = resting;
    engine::BoneAnimation* anim = animation.get();
    if (!anim || !anim->data()) return;
    // A held clip keeps playing at speed 0, so it still shows its pose under a blink.
    for (const engine::AnimationClip& clip : anim->data()->clips)
        if (clip.loop) anim->setSpeed(clip.name, resting ? 0.0f : 1.0f);
    // A blink drawn at its own 30 frames a second costs half the pictures of one
    // drawn at the display's rate, and at rest the blinks are all that is drawn.
    anim->setWholeFrames(resting);
}

void Face::playSmallFaceLaugh(engine::BoneAnimation& anim) {
    const engine::ClipState* laugh = anim.state(kLaughClip);
    engine::ClipState* shutEye = anim.state(kSmallFaceLaughClip);
    if (!laugh || !shutEye) return;
    shutEye->frame = laugh->frame;
    anim.play(kSmallFaceLaughClip);
}

void Face::onAnimationTrigger(const engine::UserTriggerEvent& event) {
    if (event.tag == "OnLaughtComplete") setEmotion(previousEmotion);
}
