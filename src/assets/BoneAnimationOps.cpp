// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/BoneAnimationOps.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"

using engine::BoneAnimation;

// Looks up clips and bones by name in the animation each call passes in, and drives playback,
// depth and texture changes on it. The play overloads narrow down to one that sets frame and speed
// before starting the clip. The swaps find the bone's atlas through its material's texture, turn
// image names into that atlas's identifiers, and end in a private overload that hands both to the
// animation. A failed lookup shows only in the return value, except in setBoneDepth, which logs a
// missing bone.
const engine::AnimationClip* BoneAnimationOps::findClip(const BoneAnimation& anim,
                                                        std::string_view name) {
    const int i = anim.clipIndex(name);
    return i < 0 ? nullptr : &anim.data()->clips[static_cast<std::size_t>(i)];
}

bool BoneAnimationOps::hasClip(const BoneAnimation& anim, std::string_view clipName) {
    return findClip(anim, clipName) != nullptr;
}

// The other play overloads end here. Frame and speed are set on the clip's state before the
// animation is told to play, and a missing clip returns before anything is touched.
float BoneAnimationOps::play(BoneAnimation& anim, std::string_view clipName, float speed,
                             bool backwards) {
    engine::ClipState* state = anim.state(clipName);
    if (!state) return -1;
    // Running backwards needs a start at the far end, since the negative speed below counts the
    // frames down.
    state->frame = backwards ? state->length() : 0;
    setSpeed(anim, clipName, backwards ? -speed : speed);
    anim.play(clipName);
    // Reads back the speed just set. The duration is an absolute value, so a backwards run also
    // gives positive seconds and -1 stays free to mean a missing clip.
    return duration(anim, clipName);
}

// The speed stands before the name here. Written after the name as a third argument, a number
// would convert to bool and select the overload with the backwards flag.
float BoneAnimationOps::play(BoneAnimation& anim, float speedFactor, std::string_view clipName) {
    return play(anim, clipName, speedFactor, false);
}

float BoneAnimationOps::play(BoneAnimation& anim, std::string_view clipName, bool backwards) {
    return play(anim, clipName, 1.0f, backwards);
}

float BoneAnimationOps::play(BoneAnimation& anim, std::string_view clipName) {
    return play(anim, clipName, 1.0f, false);
}

void BoneAnimationOps::setSpeed(BoneAnimation& anim, std::string_view clipName, float speed) {
    if (speed == std::numeric_limits<float>::lowest()) return;
    anim.setSpeed(clipName, speed);
}

// Gives the normalized speed, while duration() divides by the state's raw speed, so the two are
// not interchangeable. A missing clip gives 0.
float BoneAnimationOps::speed(const BoneAnimation& anim, std::string_view clipName) {
    const engine::ClipState* state = anim.state(clipName);
    return state ? state->normalizedSpeed() : 0.0f;
}

// A length of 2.5 gives 2 and 3.5 gives 4. The rounded length must fit 16 bits, so at most 32767.
std::int16_t BoneAnimationOps::frameCount(const BoneAnimation& anim, std::string_view clipName) {
    const engine::ClipState* state = anim.state(clipName);
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return state ? static_cast<std::int16_t>(std::nearbyint(state->length())) : std::int16_t{0};
}

// With 45 frames at 30 frames a second, speed 1.5 or -1.5 gives 1 second. The frames are the
// rounded count, not the raw length.
float BoneAnimationOps::duration(const BoneAnimation& anim, std::string_view clipName,
                                 float speed) {
    const engine::AnimationClip* clip = findClip(anim, clipName);
    if (!clip) return -1;
    // Settled before the division, because a clip of 0 frames would otherwise give 0/0, which is
    // not a number.
    if (speed == 0) return std::numeric_limits<float>::infinity();
    return std::abs(static_cast<float>(frameCount(anim, clipName)) / clip->fps / speed);
}

float BoneAnimationOps::duration(const BoneAnimation& anim, std::string_view clipName) {
    const engine::ClipState* state = anim.state(clipName);
    return state ? duration(anim, clipName, state->speed) : -1.0f;
}

int BoneAnimationOps::boneSourceId(const BoneAnimation& anim, std::string_view boneName) {
    return anim.boneIndex(boneName);
}

engine::Bone* BoneAnimationOps::findBone(BoneAnimation& anim, std::string_view boneName) {
    return anim.bone(boneName);
}

bool BoneAnimationOps::setBoneVisible(BoneAnimation& anim, std::string_view boneName,
                                      bool isVisible) {
    engine::Bone* bone = findBone(anim, boneName);
    if (!bone) return false;
    bone->setActive(isVisible);
    return true;
}

// Goes from bone to material index, material and main texture, then picks the first atlas with
// that texture's name. A null at any step ends the search with null. Because the match is by name,
// a texture put in place of another must take over its name, as TextureService::swapMaterials sees
// to.
BoneAnimationOps::Atlas BoneAnimationOps::boneAtlas(const BoneAnimation& anim,
                                                    std::string_view boneName) {
    const engine::Bone* bone = anim.bone(boneName);
    const auto* materials = anim.materials();
    // The index is checked at both ends, since a bone may have a negative one or one past the
    // list.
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

// Only the first key of the first clip counts, whatever clip is playing. Each missing link, from
// atlas to key, gives an empty result.
std::optional<std::string> BoneAnimationOps::boneTexture(const BoneAnimation& anim,
                                                         std::string_view boneName) {
    const Atlas atlas = boneAtlas(anim, boneName);
    if (!atlas || !anim.data() || anim.data()->clips.empty()) return std::nullopt;
    const engine::BoneTrack* track = anim.data()->clips.front().track(anim.boneIndex(boneName));
    if (!track || track->keys.empty()) return std::nullopt;
    const int index = track->keys.front().texture;
    // The key holds a texture index, and the atlas is asked here only from name to identifier to
    // index, so the name is found by trying each one.
    for (const std::string& name : atlas->textureNames())
        if (atlas->textureIndex(atlas->textureIdentifier(name)) == index) return name;
    return std::nullopt;
}

// No list means every clip, while a list that is present but empty matches no clip and changes
// nothing.
void BoneAnimationOps::setBoneDepth(
    BoneAnimation& boneAnimation, std::string_view boneName, int depth,
    const std::optional<std::vector<std::string>>& animationClipsToUpdate) {
    std::vector<int> clips;
    if (animationClipsToUpdate)
        for (const std::string& name : *animationClipsToUpdate)
            clips.push_back(boneAnimation.clipIndex(name));
    // A depth of -3 becomes 0, and one above the limit becomes the limit.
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
        // Only triggers that already change the depth are rewritten; none is added, so a bone
        // without such triggers keeps its depth.
        for (engine::BoneTrigger& trigger : frame.boneTriggers)
            if (trigger.bone == bone && trigger.has(engine::kChangeDepthEvent))
                trigger.depth = depth;
    }
}

// Uses the bone's present atlas on both sides, so the new image must be in the same atlas as the
// old one.
void BoneAnimationOps::swapImages(BoneAnimation& anim, std::string_view bone, std::string_view from,
                                  std::string_view to) {
    const Atlas atlas = boneAtlas(anim, bone);
    if (atlas) swapImages(anim, atlas, atlas, bone, from, to);
}

void BoneAnimationOps::swapImages(BoneAnimation& anim, const Atlas& atlasTo, std::string_view bone,
                                  std::string_view from, std::string_view to) {
    const Atlas atlasFrom = boneAtlas(anim, bone);
    if (atlasFrom) swapImages(anim, atlasFrom, atlasTo, bone, from, to);
}

// Turns both names into identifiers, each in its own atlas. An empty identifier stands for an
// unknown name and stops the swap before the animation is touched.
void BoneAnimationOps::swapImages(BoneAnimation& anim, const Atlas& atlasFrom, const Atlas& atlasTo,
                                  std::string_view bone, std::string_view from,
                                  std::string_view to) {
    if (!atlasFrom || !atlasTo) return;
    const std::string idFrom = atlasFrom->textureIdentifier(from);
    const std::string idTo = atlasTo->textureIdentifier(to);
    if (idFrom.empty() || idTo.empty()) return;
    swapImages(anim, bone, atlasFrom, atlasTo, idFrom, idTo);
}

// The unnamed flag only tells this overload from the one taking names, which has the same three
// strings. Its value is ignored: false also means identifiers.
void BoneAnimationOps::swapImages(BoneAnimation& anim, std::string_view bone,
                                  std::string_view idFrom, std::string_view idTo, bool) {
    const Atlas atlas = boneAtlas(anim, bone);
    if (atlas) swapImages(anim, bone, atlas, atlas, idFrom, idTo);
}

// The public swapImages overloads all end here, with both atlases present.
void BoneAnimationOps::swapImages(BoneAnimation& anim, std::string_view bone,
                                  const Atlas& atlasFrom, const Atlas& atlasTo,
                                  std::string_view idFrom, std::string_view idTo) {
    anim.replaceTexture(bone, atlasFrom, std::string(idFrom), atlasTo, std::string(idTo));
}

void BoneAnimationOps::swapClipImages(BoneAnimation& anim, std::string_view animationName,
                                      std::string_view bone, std::string_view from,
                                      std::string_view to) {
    const Atlas atlas = boneAtlas(anim, bone);
    if (atlas) swapClipImages(anim, animationName, atlas, atlas, bone, from, to);
}

void BoneAnimationOps::swapClipImages(BoneAnimation& anim, std::string_view animationName,
                                      const Atlas& atlasTo, std::string_view bone,
                                      std::string_view from, std::string_view to) {
    const Atlas atlasFrom = boneAtlas(anim, bone);
    if (atlasFrom) swapClipImages(anim, animationName, atlasFrom, atlasTo, bone, from, to);
}

// Same lookup as swapImages, but the clip name is passed on without a check of its own.
void BoneAnimationOps::swapClipImages(BoneAnimation& anim, std::string_view animationName,
                                      const Atlas& atlasFrom, const Atlas& atlasTo,
                                      std::string_view bone, std::string_view from,
                                      std::string_view to) {
    if (!atlasFrom || !atlasTo) return;
    const std::string idFrom = atlasFrom->textureIdentifier(from);
    const std::string idTo = atlasTo->textureIdentifier(to);
    if (idFrom.empty() || idTo.empty()) return;
    swapClipImages(anim, animationName, bone, atlasFrom, atlasTo, idFrom, idTo);
}

// The flag again only selects the overload, and its value is not read.
void BoneAnimationOps::swapClipImages(BoneAnimation& anim, std::string_view animationName,
                                      std::string_view bone, std::string_view idFrom,
                                      std::string_view idTo, bool) {
    const Atlas atlas = boneAtlas(anim, bone);
    if (atlas) swapClipImages(anim, animationName, bone, atlas, atlas, idFrom, idTo);
}

void BoneAnimationOps::swapClipImages(BoneAnimation& anim, std::string_view animationName,
                                      std::string_view bone, const Atlas& atlasFrom,
                                      const Atlas& atlasTo, std::string_view idFrom,
                                      std::string_view idTo) {
    anim.replaceTextureInClip(animationName, bone, atlasFrom, std::string(idFrom), atlasTo,
                              std::string(idTo));
}
