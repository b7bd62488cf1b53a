// SPDX-License-Identifier: GPL-3.0-or-later
#include "looks/Eyes.h"

#include <cmath>

#include "assets/BoneAnimationOps.h"
#include "common/FaceTextures.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

using engine::Vec3;

namespace {

// Measured between world positions, unlike the local offset below.
constexpr float kDeadZone = 16;          // a finger this close to a pupil leaves both alone
constexpr float kPupilOffset = 16;       // local distance of a looking pupil from its rest point
constexpr float kRotationOffset = -130;  // degrees added to the looking angle
constexpr float kReturnSpeed = 150;      // units per second back to rest
constexpr const char* kEyeClipCall = "EyeClip";
constexpr const char* kBlinkClip = "Eye_Clip";
constexpr const char* kSmallFaceBlinkClip = "OneEye_Clip";

}  // namespace

void Eyes::setBlinking(bool flag) {
    // Schedules a single blink; blink() calls this again for the next one, with a new random
    // delay. Calling it with true twice therefore leaves two chains running until a call with
    // false cancels them.
    if (flag)
        invoke(kEyeClipCall, engine::Random::range(2.0f, 5.0f), [this] { blink(); });
    else
        cancelInvoke(kEyeClipCall);
}

void Eyes::setBlinksHeld(bool held) {
    // Letting go starts no blink by itself; the next one due plays again.
    blinksHeld_ = held;
    if (!held) return;
    if (engine::BoneAnimation* anim = animation.get()) {
        anim->stop(kBlinkClip);
        anim->stop(kSmallFaceBlinkClip);
    }
}

void Eyes::blink() {
    // Schedules the next blink before looking at the hold, so a skipped blink does not end the
    // chain.
    setBlinking(true);
    if (blinksHeld_) return;
    if (engine::BoneAnimation* anim = animation.get()) BoneAnimationOps::play(*anim, blinkClip());
}

std::string Eyes::blinkClip() const {
    return faceKind_ == FaceKind::Small ? kSmallFaceBlinkClip : kBlinkClip;
}

void Eyes::pickRandomEyes() {
    engine::BoneAnimation* anim = animation.get();
    if (!anim) return;
    // The upper end of the integer range is left out, hence last + 1. One draw serves both pupils,
    // so they match.
    const std::string pupil =
        kPupilTextures.name(engine::Random::range(kPupilTextures.first, kPupilTextures.last + 1));
    const std::string authoredPupil = kPupilTextures.name(kPupilTextures.first);
    // The swap below looks for the authored picture, so an earlier swap has to be undone first or
    // a second call would find nothing to replace.
    anim->restoreTextures("PupilL");
    anim->restoreTextures("PupilR");
    for (const char* bone : {"PupilL", "PupilR"})
        BoneAnimationOps::swapImages(*anim, bone, authoredPupil, pupil);
    // Draws 0 to 99, of which 51 to 99 count: 49 in 100.
    isFemale = engine::Random::range(0, 100) > 50;
    for (const char* bone : {"EyeL", "EyeR"}) {
        anim->restoreTextures(bone);
        if (!isFemale) continue;
        BoneAnimationOps::swapImages(*anim, bone, kOpenEyeTexture, kOpenEyeFemaleTexture);
        BoneAnimationOps::swapImages(*anim, bone, kClosedEyeTexture, kClosedEyeFemaleTexture);
    }
}

std::pair<engine::Bone*, engine::Bone*> Eyes::pupils() const {
    engine::BoneAnimation* anim = animation.get();
    if (!anim) return {nullptr, nullptr};
    return {BoneAnimationOps::findBone(*anim, "PupilL"),
            BoneAnimationOps::findBone(*anim, "PupilR")};
}

void Eyes::lookStraight() {
    const auto [l, r] = pupils();
    if (!l || !r) return;
    // The angle snaps back at once while the position glides: from 16 units away at 150 units a
    // second, that takes about 0.11 seconds. The glide names only x and y, so z stays as it is.
    l->transform().setEulerAngles({0, 0, 0});
    r->transform().setEulerAngles({0, 0, 0});
    for (engine::Bone* p : {l, r})
        engine::Tween::moveTo(p->gameObject(), engine::AxisValues{.x = 0, .y = 0},
                              engine::Space::Local, {.speed = kReturnSpeed});
}

void Eyes::lookAt(Vec3 pos) {
    const auto [l, r] = pupils();
    if (!l || !r) return;
    engine::Transform& lt = l->transform();
    engine::Transform& rt = r->transform();

    // A glide back to the middle still under way would go on moving the pupils against the
    // positions set below. It stops even when the point turns out to be too close and the pupils
    // then stay where they are.
    engine::Tween::stop(l->gameObject());
    engine::Tween::stop(r->gameObject());
    const Vec3 lp = lt.position(), rp = rt.position();
    if (engine::distance(pos.xy(), lp.xy()) < kDeadZone ||
        engine::distance(pos.xy(), rp.xy()) < kDeadZone)
        return;
    // The direction is measured in the world but the offset is set in local space, so the face's
    // own turn is taken off. With the face turned by 90 degrees and the finger straight to the
    // right, the local angle is -90 degrees and the offset (0, -16), which the face's turn carries
    // back to the right.
    const float theta = transform().eulerAngles().z;
    const float aL = std::atan2(pos.y - lp.y, pos.x - lp.x) - theta * engine::kDeg2Rad;
    const float aR = std::atan2(pos.y - rp.y, pos.x - rp.x) - theta * engine::kDeg2Rad;
    const Vec3 scale = transform().localScale();
    // A negative scale mirrors the face and would send the pupil the wrong way; the sign cancels
    // that. At scale.x = -1 a finger to the right gives a local x of -16, which shows on the
    // right.
    const float sx = scale.x >= 0 ? 1.0f : -1.0f;
    const float sy = scale.y >= 0 ? 1.0f : -1.0f;
    lt.setLocalPosition(
        {kPupilOffset * std::cos(aL) * sx, kPupilOffset * std::sin(aL) * sy, lt.localPosition().z});
    rt.setLocalPosition(
        {kPupilOffset * std::cos(aR) * sx, kPupilOffset * std::sin(aR) * sy, rt.localPosition().z});
    // The picture's angle uses the unmirrored looking angle: 0 degrees gives -130, 90 gives -40.
    lt.setEulerAngles({0, 0, aL * engine::kRad2Deg + kRotationOffset});
    rt.setEulerAngles({0, 0, aR * engine::kRad2Deg + kRotationOffset});
}
