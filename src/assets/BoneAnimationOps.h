// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Operations over one bone animation: clips and playback, bones, bone
// textures and depths. Stateless; every caller goes through these rather than
// the animation itself for such things. Names compare exactly; of several
// bones or clips with one name the first in list order is used.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bones/BoneAnimation.h"

class BoneAnimationOps {
public:
    using Atlas = std::shared_ptr<const engine::TextureAtlas>;

    // Clips and playback.
    static const engine::AnimationClip* findClip(const engine::BoneAnimation& anim,
                                                 std::string_view name);
    static bool hasClip(const engine::BoneAnimation& anim, std::string_view clipName);
    // Plays from the start (forwards) or the last frame (backwards) at `speed`;
    // returns the clip's duration in seconds at that speed, or -1 without such a clip.
    static float play(engine::BoneAnimation& anim, std::string_view clipName, float speed,
                      bool backwards);
    static float play(engine::BoneAnimation& anim, float speedFactor, std::string_view clipName);
    static float play(engine::BoneAnimation& anim, std::string_view clipName, bool backwards);
    static float play(engine::BoneAnimation& anim, std::string_view clipName);
    // The lowest finite float leaves the speed as it is.
    static void setSpeed(engine::BoneAnimation& anim, std::string_view clipName, float speed);
    static float speed(const engine::BoneAnimation& anim, std::string_view clipName);
    // The clip's length in frames, rounded half to even.
    static std::int16_t frameCount(const engine::BoneAnimation& anim, std::string_view clipName);
    // |frames / frame rate / speed| in seconds (infinity at speed 0); -1 without such a clip.
    static float duration(const engine::BoneAnimation& anim, std::string_view clipName,
                          float speed);
    // The same at the clip's current speed.
    static float duration(const engine::BoneAnimation& anim, std::string_view clipName);

    // Bones.
    static int boneSourceId(const engine::BoneAnimation& anim, std::string_view boneName);
    static engine::Bone* findBone(engine::BoneAnimation& anim, std::string_view boneName);
    static bool setBoneVisible(engine::BoneAnimation& anim, std::string_view boneName,
                               bool isVisible);
    // The atlas named like the main texture of the bone's material.
    static Atlas boneAtlas(const engine::BoneAnimation& anim, std::string_view boneName);
    // The texture name of the bone's first key in the first clip.
    static std::optional<std::string> boneTexture(const engine::BoneAnimation& anim,
                                                  std::string_view boneName);
    // Rewrites the depth (clamped to 0..32) of the bone's depth-change triggers
    // in the clips named (none: in every clip). Logs a missing bone as an error.
    static void setBoneDepth(engine::BoneAnimation& boneAnimation, std::string_view boneName,
                             int depth,
                             const std::optional<std::vector<std::string>>& animationClipsToUpdate);

    // Texture swaps on a bone, in every clip. Names are looked up in the bone's
    // atlas unless an atlas is given; an unknown name or atlas changes nothing.
    static void swapImages(engine::BoneAnimation& anim, std::string_view bone,
                           std::string_view from, std::string_view to);
    static void swapImages(engine::BoneAnimation& anim, const Atlas& atlasTo, std::string_view bone,
                           std::string_view from, std::string_view to);
    static void swapImages(engine::BoneAnimation& anim, const Atlas& atlasFrom,
                           const Atlas& atlasTo, std::string_view bone, std::string_view from,
                           std::string_view to);
    // By identifiers of the bone's atlas, unchecked.
    static void swapImages(engine::BoneAnimation& anim, std::string_view bone,
                           std::string_view idFrom, std::string_view idTo, bool byIdentifier);

    // The same swaps, made only within the clip `animationName`.
    static void swapClipImages(engine::BoneAnimation& anim, std::string_view animationName,
                               std::string_view bone, std::string_view from, std::string_view to);
    static void swapClipImages(engine::BoneAnimation& anim, std::string_view animationName,
                               const Atlas& atlasTo, std::string_view bone, std::string_view from,
                               std::string_view to);
    static void swapClipImages(engine::BoneAnimation& anim, std::string_view animationName,
                               const Atlas& atlasFrom, const Atlas& atlasTo, std::string_view bone,
                               std::string_view from, std::string_view to);
    static void swapClipImages(engine::BoneAnimation& anim, std::string_view animationName,
                               std::string_view bone, std::string_view idFrom,
                               std::string_view idTo, bool byIdentifier);

private:
    static void swapImages(engine::BoneAnimation& anim, std::string_view bone,
                           const Atlas& atlasFrom, const Atlas& atlasTo, std::string_view idFrom,
                           std::string_view idTo);
    static void swapClipImages(engine::BoneAnimation& anim, std::string_view animationName,
                               std::string_view bone, const Atlas& atlasFrom, const Atlas& atlasTo,
                               std::string_view idFrom, std::string_view idTo);
};
