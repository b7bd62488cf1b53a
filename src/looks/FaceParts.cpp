// SPDX-License-Identifier: GPL-3.0-or-later
#include "looks/FaceParts.h"

#include <span>
#include <string>

#include "engine/core/Log.h"
#include "looks/Eyes.h"

namespace {

// What Face and Eyes play and move; an animation without one of them shows no
// face, or a face that never changes.
constexpr const char* kFaceBones[] = {"EyeL", "EyeR", "PupilL", "PupilR", "Mouth"};
constexpr const char* kFaceClips[] = {"Normal", "Sad",    "Agly",     "Think",
                                      "Laught", "OneEye", "Eye_Clip", "OneEye_Clip"};

// "no bones A, B" for the names that `has` does not find; empty when it finds them all.
template <typename Has>
std::string missing(const char* what, std::span<const char* const> names, Has has) {
    std::string list;
    for (const char* name : names)
        if (!has(name)) list += (list.empty() ? "no " + std::string(what) + " " : ", ") + name;
    return list;
}

}  // namespace

std::shared_ptr<const engine::BoneAnimationData> loadFaceAnimation() {
    auto data = engine::BoneAnimationData::load(kFaceAnimationPath);
    if (!data) return nullptr;
    std::string faults =
        missing("bones", kFaceBones, [&](const char* n) { return data->boneIndex(n) >= 0; });
    const std::string clips =
        missing("clips", kFaceClips, [&](const char* n) { return data->clipIndex(n) >= 0; });
    if (!clips.empty()) faults += (faults.empty() ? "" : "; ") + clips;
    if (faults.empty()) return data;
    engine::Log::error(std::string("Could not load bone animation ") + kFaceAnimationPath + ": " +
                       faults);
    return nullptr;
}

Face& buildFace(engine::GameObject& face,
                std::shared_ptr<const engine::BoneAnimationData> animation) {
    auto& anim = face.addComponent<engine::BoneAnimation>(std::move(animation));
    anim.setRendererEnabled(false);
    auto& eyes = face.addComponent<Eyes>();
    eyes.animation = anim;
    auto& controller = face.addComponent<Face>();
    controller.animation = anim;
    controller.eyes = eyes;
    return controller;
}
