/*
 * Turns calls on the face into clips of one bone animation and pictures swapped onto its Mouth
 * bone. For each emotion or laugh the authored mouth is restored, then a new one swapped in.
 * prevEmotion links the parts: the random draw avoids it, and the laugh's end trigger, heard
 * through the listener added in start(), replays it. Without an animation the state still changes,
 * but nothing plays and no laugh begins.
 */
#include "looks/FaceController.h"

#include <array>

#include "assets/SmoothMoviesController.h"
#include "assets/SpriteTexturesController.h"
#include "audio/AudioController.h"
#include "common/UsefulFeatures.h"
#include "engine/core/Random.h"
#include "looks/Face_Eyes.h"

namespace {

constexpr const char* kMouthBone = "Mouth";
constexpr const char* kLaughtClip = "Laught";
constexpr const char* kMiniFaceClip = "OneEye";
// The pictures that ChangeImages is asked to replace: the emotions swap out happy_1, the laugh
// eat_2.
constexpr const char* kAuthoredEmotionMouth = "happy_1";
constexpr const char* kAuthoredLaughtMouth = "eat_2";

}  // namespace

void FaceController::start() {
    SpriteTexturesController::ChangeMaterials(&gameObject());
    if (engine::BoneAnimation* anim = selfAnim.get())
        anim->addUserTriggerListener(
            *this, [this](const engine::UserTriggerEvent& e) { OnUserTriggerDelegate(e); });
}

void FaceController::Show(bool flag) {
    if (flag == isShow) return;
    isShow = flag;
    if (engine::BoneAnimation* anim = selfAnim.get()) anim->setRendererEnabled(flag);
    if (Face_Eyes* eyes = script_Face_Eyes.get()) eyes->EyeClipTimerStatus(flag);
    if (flag) SetEmotion();
}

void FaceController::SetEmotion() {
    // The upper bound is exclusive, so the draw covers 1 to 4, the four real emotions; after sad
    // (2) it gives 1, 3 or 4.
    SetEmotion(static_cast<EMOTION_TYPE>(
        UsefulFeatures::GenerateRndId(1, 5, static_cast<float>(prevEmotion))));
}

void FaceController::SetEmotion(EMOTION_TYPE emotionType) {
    std::string clip, mouth;
    switch (emotionType) {
        case EMOTION_TYPE::normal:
            clip = "Normal";
            mouth = "happy_" + std::to_string(engine::Random::range(1, 5));
            break;
        case EMOTION_TYPE::sad:
            clip = "Sad";
            mouth = "sad_" + std::to_string(engine::Random::range(2, 4));
            break;
        case EMOTION_TYPE::agly:
            clip = "Agly";
            mouth = "agly";
            break;
        case EMOTION_TYPE::think:
            clip = "Think";
            mouth = "think_" + std::to_string(engine::Random::range(1, 4));
            break;
        default:
            break;
    }
    if (engine::BoneAnimation* anim = selfAnim.get()) {
        // The last swap is undone first, so that the next one starts from the authored picture.
        // Stopping the laugh lets a new emotion cut it short. With none, mouth stays empty and the
        // restored picture remains.
        anim->restoreTextures(kMouthBone);
        anim->stop(kLaughtClip);
        anim->play(clip);
        if (!mouth.empty())
            SmoothMoviesController::ChangeImages(*anim, kMouthBone, kAuthoredEmotionMouth, mouth);
    }
    prevEmotion = emotionType;
}

void FaceController::Laught() {
    engine::BoneAnimation* anim = selfAnim.get();
    // A missing animation or a laugh under way leaves here, before the mouth is drawn again or the
    // sound starts.
    if (!anim || IsLaught()) return;
    anim->play(kLaughtClip);
    anim->restoreTextures(kMouthBone);
    static constexpr std::array<const char*, 3> kLaughtMouths{"eat_2", "happy_2", "happy_4"};
    SmoothMoviesController::ChangeImages(
        *anim, kMouthBone, kAuthoredLaughtMouth,
        kLaughtMouths[static_cast<std::size_t>(engine::Random::range(0, 3))]);
    if (AudioController::instance) AudioController::instance->PlaySoundEffect(SOUND_TYPE::LAUGHT);
}

bool FaceController::IsLaught() const {
    const engine::BoneAnimation* anim = selfAnim.get();
    return anim && anim->isPlaying(kLaughtClip);
}

void FaceController::CurrentFaceType(FACE_TYPE value) {
    if (value == currentFaceType) return;
    currentFaceType = value;
    engine::BoneAnimation* anim = selfAnim.get();
    switch (value) {
        case FACE_TYPE::mini:
            if (anim) anim->play(kMiniFaceClip);
            break;
        case FACE_TYPE::normal:
            if (anim) {
                // The small face's clip holds its layout over every emotion while it plays.
                anim->stop(kMiniFaceClip);
                anim->play("Normal");
            }
            // Draws a random emotion in place of the Normal clip just started, which also ends a
            // laugh under way.
            SetEmotion();
            break;
        default:
            break;
    }
    if (Face_Eyes* eyes = script_Face_Eyes.get()) eyes->FaceType(value);
}

void FaceController::OnUserTriggerDelegate(const engine::UserTriggerEvent& event) {
    // The emotion is the same but its mouth is drawn again: a laugh over sad_2 may end in sad_3.
    if (event.tag == "OnLaughtComplete") SetEmotion(prevEmotion);
}
