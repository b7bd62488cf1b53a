#include "looks/Eyes.h"

#include <cmath>
#include <optional>

#include "assets/BoneAnimationOps.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

using engine::Vec3;

namespace {

constexpr float kDeadZone = 16;          // a finger this close to a pupil leaves both alone
constexpr float kPupilOffset = 16;       // local distance of a looking pupil from its rest point
constexpr float kRotationOffset = -130;  // degrees added to the looking angle
constexpr float kReturnSpeed = 150;      // units per second back to rest
constexpr const char* kEyeClipCall = "EyeClip";

std::optional<Vec3> toWorld(engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->screenToWorldPoint(Vec3(screen, 0));
}

}  // namespace

void Eyes::setBlinking(bool flag) {
    if (flag)
        invoke(kEyeClipCall, engine::Random::range(2.0f, 5.0f), [this] { blink(); });
    else
        cancelInvoke(kEyeClipCall);
}

void Eyes::blink() {
    setBlinking(true);
    if (engine::BoneAnimation* anim = animation.get()) BoneAnimationOps::play(*anim, blinkClip());
}

std::string Eyes::blinkClip() const {
    return faceKind_ == FaceKind::Small ? "OneEye_Clip" : "Eye_Clip";
}

void Eyes::pickRandomEyes() {
    engine::BoneAnimation* anim = animation.get();
    if (!anim) return;
    const std::string pupil = "pupil_" + std::to_string(engine::Random::range(1, 8));
    anim->restoreTextures("PupilL");
    anim->restoreTextures("PupilR");
    for (const char* bone : {"PupilL", "PupilR"})
        BoneAnimationOps::swapImages(*anim, bone, "pupil_1", pupil);
    isFemale = engine::Random::range(0, 100) > 50;
    for (const char* bone : {"EyeL", "EyeR"}) {
        anim->restoreTextures(bone);
        if (!isFemale) continue;
        BoneAnimationOps::swapImages(*anim, bone, "white_eye_small", "white_eye_small_female");
        BoneAnimationOps::swapImages(*anim, bone, "eye_close", "eye_close_female");
    }
}

void Eyes::movePupils(Vec3 pos, engine::TouchPhase tType) {
    engine::BoneAnimation* anim = animation.get();
    if (!anim) return;
    engine::Bone* l = BoneAnimationOps::findBone(*anim, "PupilL");
    engine::Bone* r = BoneAnimationOps::findBone(*anim, "PupilR");
    if (!l || !r) return;
    engine::Transform& lt = l->transform();
    engine::Transform& rt = r->transform();

    if (tType == engine::TouchPhase::Ended) {
        lt.setEulerAngles({0, 0, 0});
        rt.setEulerAngles({0, 0, 0});
        for (engine::Bone* p : {l, r})
            engine::Tween::moveTo(p->gameObject(), engine::AxisValues{.x = 0, .y = 0},
                                  engine::Space::local, {.speed = kReturnSpeed});
        return;
    }

    engine::Tween::stop(l->gameObject());
    engine::Tween::stop(r->gameObject());
    const Vec3 lp = lt.position(), rp = rt.position();
    if (engine::distance(pos.xy(), lp.xy()) < kDeadZone ||
        engine::distance(pos.xy(), rp.xy()) < kDeadZone)
        return;
    const float theta = transform().eulerAngles().z;
    const float aL = std::atan2(pos.y - lp.y, pos.x - lp.x) - theta * engine::kDeg2Rad;
    const float aR = std::atan2(pos.y - rp.y, pos.x - rp.x) - theta * engine::kDeg2Rad;
    const Vec3 scale = transform().localScale();
    const float sx = scale.x >= 0 ? 1.0f : -1.0f;
    const float sy = scale.y >= 0 ? 1.0f : -1.0f;
    lt.setLocalPosition(
        {kPupilOffset * std::cos(aL) * sx, kPupilOffset * std::sin(aL) * sy, lt.localPosition().z});
    rt.setLocalPosition(
        {kPupilOffset * std::cos(aR) * sx, kPupilOffset * std::sin(aR) * sy, rt.localPosition().z});
    lt.setEulerAngles({0, 0, aL * engine::kRad2Deg + kRotationOffset});
    rt.setEulerAngles({0, 0, aR * engine::kRad2Deg + kRotationOffset});
}

void Eyes::update() {
    using engine::Input;
    if (Input::deviceType() == engine::DeviceType::Desktop) {
        if (Input::getMouseButtonDown()) {
            isButtonDown = true;
        } else if (Input::getMouseButtonUp()) {
            isButtonDown = false;
            if (const auto world = toWorld(Input::mousePosition()))
                movePupils(*world, engine::TouchPhase::Ended);
        }
        if (isButtonDown)
            if (const auto world = toWorld(Input::mousePosition()))
                movePupils(*world, engine::TouchPhase::Moved);
        return;
    }
    if (Input::touchCount() < 1) return;
    const engine::Touch& touch = Input::getTouch(0);
    if (touch.phase != engine::TouchPhase::Moved && touch.phase != engine::TouchPhase::Ended)
        return;
    if (const auto world = toWorld(touch.position)) movePupils(*world, touch.phase);
}
