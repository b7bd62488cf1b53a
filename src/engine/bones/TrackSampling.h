// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sampling one bone's keys at a frame (private to the bone package).

#include <optional>

#include "engine/bones/BoneAnimationData.h"

namespace engine::bones {

struct SampledPose {
    int texture = -1;  // -1: not keyed
    std::optional<Vec2> position;
    std::optional<float> rotation;
    std::optional<Vec2> scale;
    std::optional<Color> color;
};

// The channels the track keys, at `frame`: each interpolated linearly between
// the keys around the frame that set it; the texture of the last key at or
// before the frame (before the first key: the first key's).
SampledPose sample(const BoneTrack& track, float frame);

}  // namespace engine::bones
