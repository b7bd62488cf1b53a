/*
 * Helpers that play the clips of a BoneAnimation, work out how long they last and change what
 * single bones show. The shorter overloads fill in defaults and pass on to a fuller one. Image
 * changes run down a chain: find the bone's atlas where none is given, turn image names into
 * identifiers, then hand these to the animation. Nothing is kept here between calls; all state
 * lives in the animation passed in. A missing clip, bone or atlas shows in the return value or
 * quietly ends the call, except that UpdateBoneDepth() logs an unknown bone.
 */
#include "assets/SmoothMoviesController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

using engine::BoneAnimation;

// The result points into the animation's own clip data, so it must not outlive that data; null
// when the name is unknown.
const engine::AnimationClip* SmoothMoviesController::GetAnimationClip(const BoneAnimation& anim,
                                                                      std::string_view name) {
    const int i = anim.clipIndex(name);
    return i < 0 ? nullptr : &anim.data()->clips[static_cast<std::size_t>(i)];
}

bool SmoothMoviesController::CheckAnimationClip(const BoneAnimation& anim,
                                                std::string_view clipName) {
    return GetAnimationClip(anim, clipName) != nullptr;
}

// Backward play starts at the clip's full length with the speed negated, forward play at frame 0.
// The duration is worked out after the speed is set: 60 frames at 30 fps and speed 2 give 1 second
// in both directions. An unknown clip gives -1 and starts nothing.
float SmoothMoviesController::PlayAnimation(BoneAnimation& anim, std::string_view clipName,
                                            float speed, bool isPlayBack) {
    engine::ClipState* state = anim.state(clipName);
    if (!state) return -1;
    state->frame = isPlayBack ? state->length() : 0;
    SetAnimationSpeed(anim, clipName, isPlayBack ? -speed : speed);
    anim.play(clipName);
    return GetAnimationTime(anim, clipName);
}

float SmoothMoviesController::PlayAnimation(BoneAnimation& anim, float speedKoef,
                                            std::string_view clipName) {
    return PlayAnimation(anim, clipName, speedKoef, false);
}

float SmoothMoviesController::PlayAnimation(BoneAnimation& anim, std::string_view clipName,
                                            bool isPlayBack) {
    return PlayAnimation(anim, clipName, 1.0f, isPlayBack);
}

float SmoothMoviesController::PlayAnimation(BoneAnimation& anim, std::string_view clipName) {
    return PlayAnimation(anim, clipName, 1.0f, false);
}

void SmoothMoviesController::SetAnimationSpeed(BoneAnimation& anim, std::string_view clipName,
                                               float speed) {
    // The lowest float means "leave the speed as it is"; 0 and ordinary negative values cannot
    // serve for that, as they are real speeds.
    if (speed == std::numeric_limits<float>::lowest()) return;
    if (engine::ClipState* state = anim.state(clipName)) state->speed = speed;
}

float SmoothMoviesController::GetAnimationSpeed(const BoneAnimation& anim,
                                                std::string_view clipName) {
    const engine::ClipState* state = anim.state(clipName);
    return state ? state->normalizedSpeed() : 0.0f;
}

// Gives the clip's full length in whole frames, not the frame now playing: a length of 2.5 gives
// 2, and 3.5 gives 4. An unknown clip gives 0.
std::int16_t SmoothMoviesController::GetAnimationFrame(const BoneAnimation& anim,
                                                       std::string_view clipName) {
    const engine::ClipState* state = anim.state(clipName);
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return state ? static_cast<std::int16_t>(std::nearbyint(state->length())) : std::int16_t{0};
}

// Duration in seconds: 45 frames at 30 fps and speed 1.5 take 1 second, and the absolute value
// makes speed -1.5 give the same. The clip is looked up before the speed is tested, so an unknown
// clip gives -1 even at speed 0, where a known one gives infinity.
float SmoothMoviesController::GetAnimationTime(const BoneAnimation& anim, std::string_view clipName,
                                               float speed) {
    const engine::AnimationClip* clip = GetAnimationClip(anim, clipName);
    if (!clip) return -1;
    if (speed == 0) return std::numeric_limits<float>::infinity();
    return std::abs(static_cast<float>(GetAnimationFrame(anim, clipName)) / clip->fps / speed);
}

float SmoothMoviesController::GetAnimationTime(const BoneAnimation& anim,
                                               std::string_view clipName) {
    const engine::ClipState* state = anim.state(clipName);
    return state ? GetAnimationTime(anim, clipName, state->speed) : -1.0f;
}

int SmoothMoviesController::GetBoneSourceID(const BoneAnimation& anim, std::string_view boneName) {
    return anim.boneIndex(boneName);
}

engine::Bone* SmoothMoviesController::GetBone(BoneAnimation& anim, std::string_view boneName) {
    return anim.bone(boneName);
}

bool SmoothMoviesController::SetBoneVisible(BoneAnimation& anim, std::string_view boneName,
                                            bool isVisible) {
    engine::Bone* bone = GetBone(anim, boneName);
    if (!bone) return false;
    bone->setActive(isVisible);
    return true;
}

// Follows the bone to its material and that material to its main texture, then looks for the atlas
// with the same name as the texture. The name is the only link, so renaming a texture can break
// it; TextureService::swapMaterials() gives the loaded texture the placeholder's name, which keeps
// this lookup working.
SmoothMoviesController::Atlas SmoothMoviesController::GetBoneAtlas(const BoneAnimation& anim,
                                                                   std::string_view boneName) {
    const engine::Bone* bone = anim.bone(boneName);
    const auto* materials = anim.materials();
    if (!bone || !materials || bone->materialIndex() < 0 ||
        bone->materialIndex() >= static_cast<int>(materials->size()))
        return nullptr;
    const auto& material = (*materials)[static_cast<std::size_t>(bone->materialIndex())];
    const auto texture = material && material->alive() ? material->mainTexture() : nullptr;
    if (!texture) return nullptr;
    for (const Atlas& atlas : anim.atlases())
        if (atlas && atlas->name() == texture->name()) return atlas;
    return nullptr;
}

// Tells which image the bone has at the first key of the first clip, not at the current frame. The
// key holds only a texture index, so each atlas name is turned into an identifier and then an
// index until one matches.
std::optional<std::string> SmoothMoviesController::GetBoneTexture(const BoneAnimation& anim,
                                                                  std::string_view boneName) {
    const Atlas atlas = GetBoneAtlas(anim, boneName);
    if (!atlas || !anim.data() || anim.data()->clips.empty()) return std::nullopt;
    const engine::BoneTrack* track = anim.data()->clips.front().track(anim.boneIndex(boneName));
    if (!track || track->keys.empty()) return std::nullopt;
    const int index = track->keys.front().texture;
    for (const std::string& name : atlas->textureNames())
        if (atlas->textureIndex(atlas->textureIdentifier(name)) == index) return name;
    return std::nullopt;
}

// Sets the depth on change-depth triggers the bone already has; it adds none and leaves other
// triggers alone. With no clip list the triggers of all clips are changed, with an empty list none
// are.
void SmoothMoviesController::UpdateBoneDepth(
    BoneAnimation& boneAnimation, std::string_view boneName, int depth,
    const std::optional<std::vector<std::string>>& animationClipsToUpdate) {
    std::vector<int> clips;
    // Trigger frames refer to clips by index, so the names are resolved once up front; an unknown
    // name is not reported.
    if (animationClipsToUpdate)
        for (const std::string& name : *animationClipsToUpdate)
            clips.push_back(boneAnimation.clipIndex(name));
    // A depth out of range is moved to the nearest limit, not refused: -3 becomes 0.
    depth = std::clamp(depth, 0, engine::kMaxBoneDepth);
    const int bone = boneAnimation.boneIndex(boneName);
    if (bone < 0) {
        engine::Log::error("Could not find bone [" + std::string(boneName) + "]");
        return;
    }
    for (engine::TriggerFrame& frame : boneAnimation.triggerFrames()) {
        if (animationClipsToUpdate &&
            std::find(clips.begin(), clips.end(), frame.clip) == clips.end())
            continue;
        for (engine::BoneTrigger& trigger : frame.boneTriggers)
            if (trigger.bone == bone && trigger.has(engine::kChangeDepthEvent))
                trigger.depth = depth;
    }
}

void SmoothMoviesController::ChangeImages(BoneAnimation& anim, std::string_view bone,
                                          std::string_view from, std::string_view to) {
    const Atlas atlas = GetBoneAtlas(anim, bone);
    if (atlas) ChangeImages(anim, atlas, atlas, bone, from, to);
}

// The new image may come from another atlas here, while the old one is still looked up in the
// bone's current atlas.
void SmoothMoviesController::ChangeImages(BoneAnimation& anim, const Atlas& atlasTo,
                                          std::string_view bone, std::string_view from,
                                          std::string_view to) {
    const Atlas atlasFrom = GetBoneAtlas(anim, bone);
    if (atlasFrom) ChangeImages(anim, atlasFrom, atlasTo, bone, from, to);
}

// Each name is resolved in its own atlas, since the two images may live in different ones. An
// empty identifier is taken as "not found" and ends the call before the animation is touched.
void SmoothMoviesController::ChangeImages(BoneAnimation& anim, const Atlas& atlasFrom,
                                          const Atlas& atlasTo, std::string_view bone,
                                          std::string_view from, std::string_view to) {
    if (!atlasFrom || !atlasTo) return;
    const std::string guidFrom = atlasFrom->textureIdentifier(from);
    const std::string guidTo = atlasTo->textureIdentifier(to);
    if (guidFrom.empty() || guidTo.empty()) return;
    ChangeImages(anim, bone, atlasFrom, atlasTo, guidFrom, guidTo);
}

// Takes identifiers in place of names. The unnamed flag is not read; it only sets this overload
// apart from the one with names, whose other parameters have the same types.
void SmoothMoviesController::ChangeImages(BoneAnimation& anim, std::string_view bone,
                                          std::string_view guidFrom, std::string_view guidTo,
                                          bool) {
    const Atlas atlas = GetBoneAtlas(anim, bone);
    if (atlas) ChangeImages(anim, bone, atlas, atlas, guidFrom, guidTo);
}

// Last step of the chain. The bone comes before the atlases here and after them in the version
// with names; that order alone picks the overload.
void SmoothMoviesController::ChangeImages(BoneAnimation& anim, std::string_view bone,
                                          const Atlas& atlasFrom, const Atlas& atlasTo,
                                          std::string_view guidFrom, std::string_view guidTo) {
    anim.replaceTexture(bone, atlasFrom, std::string(guidFrom), atlasTo, std::string(guidTo));
}

// The ChangeAnimationImages() overloads mirror ChangeImages() step by step but carry a clip name
// down to replaceTextureInClip(). A rule changed in one chain has to be changed in the other to
// keep them alike.
void SmoothMoviesController::ChangeAnimationImages(BoneAnimation& anim,
                                                   std::string_view animationName,
                                                   std::string_view bone, std::string_view from,
                                                   std::string_view to) {
    const Atlas atlas = GetBoneAtlas(anim, bone);
    if (atlas) ChangeAnimationImages(anim, animationName, atlas, atlas, bone, from, to);
}

void SmoothMoviesController::ChangeAnimationImages(BoneAnimation& anim,
                                                   std::string_view animationName,
                                                   const Atlas& atlasTo, std::string_view bone,
                                                   std::string_view from, std::string_view to) {
    const Atlas atlasFrom = GetBoneAtlas(anim, bone);
    if (atlasFrom) ChangeAnimationImages(anim, animationName, atlasFrom, atlasTo, bone, from, to);
}

void SmoothMoviesController::ChangeAnimationImages(BoneAnimation& anim,
                                                   std::string_view animationName,
                                                   const Atlas& atlasFrom, const Atlas& atlasTo,
                                                   std::string_view bone, std::string_view from,
                                                   std::string_view to) {
    if (!atlasFrom || !atlasTo) return;
    const std::string guidFrom = atlasFrom->textureIdentifier(from);
    const std::string guidTo = atlasTo->textureIdentifier(to);
    if (guidFrom.empty() || guidTo.empty()) return;
    ChangeAnimationImages(anim, animationName, bone, atlasFrom, atlasTo, guidFrom, guidTo);
}

void SmoothMoviesController::ChangeAnimationImages(BoneAnimation& anim,
                                                   std::string_view animationName,
                                                   std::string_view bone, std::string_view guidFrom,
                                                   std::string_view guidTo, bool) {
    const Atlas atlas = GetBoneAtlas(anim, bone);
    if (atlas) ChangeAnimationImages(anim, animationName, bone, atlas, atlas, guidFrom, guidTo);
}

void SmoothMoviesController::ChangeAnimationImages(BoneAnimation& anim,
                                                   std::string_view animationName,
                                                   std::string_view bone, const Atlas& atlasFrom,
                                                   const Atlas& atlasTo, std::string_view guidFrom,
                                                   std::string_view guidTo) {
    anim.replaceTextureInClip(animationName, bone, atlasFrom, std::string(guidFrom), atlasTo,
                              std::string(guidTo));
}
