// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/bones/TrackSampling.h"

namespace engine::bones {
namespace {

// Samples one bone's keys at a frame: sample() steps through the textures itself and asks
// channel() for each other channel, which interpolates between the nearest keys that set it. Both
// stop at the first later key, so the keys must be in increasing frame.
template <class T>
std::optional<T> channel(const BoneTrack& track, float frame,
                         std::optional<T> BoneKeyframe::*member) {
    const BoneKeyframe* before = nullptr;
    const BoneKeyframe* after = nullptr;
    for (const BoneKeyframe& k : track.keys) {
        if (!(k.*member)) continue;
        if (k.frame <= frame) {
            before = &k;
        } else {
            after = &k;
            break;
        }
    }
    // The divisor is above 0, as before is at or ahead of frame and after lies past it. Keys at 2
    // and 6 give (3 - 2) / (6 - 2) = 0.25 at frame 3.
    if (before && after) {
        const float t = (frame - before->frame) / (after->frame - before->frame);
        return lerp(*(before->*member), *(after->*member), t);
    }
    if (before) return before->*member;
    if (after) return after->*member;
    return std::nullopt;
}

}  // namespace

SampledPose sample(const BoneTrack& track, float frame) {
    SampledPose pose;
    if (track.keys.empty()) return pose;
    // Stands when frame lies before the first key and the loop breaks at once.
    pose.texture = track.keys.front().texture;
    for (const BoneKeyframe& k : track.keys) {
        if (k.frame > frame) break;
        pose.texture = k.texture;
    }
    pose.position = channel(track, frame, &BoneKeyframe::position);
    pose.rotation = channel(track, frame, &BoneKeyframe::rotation);
    pose.scale = channel(track, frame, &BoneKeyframe::scale);
    pose.color = channel(track, frame, &BoneKeyframe::color);
    return pose;
}

}  // namespace engine::bones
