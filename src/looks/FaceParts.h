// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A figure's face as the figure template builds it: the face animation (its
// data "Animations/face" over the atlas "face"), the eyes and the face
// controller on one object, wired together and hidden until shown.

#include <memory>

#include "engine/bones/BoneAnimationData.h"
#include "engine/core/GameObject.h"
#include "looks/Face.h"

inline constexpr const char* kFaceAnimationPath = "Animations/face";

// The face animation's data, read once per call; none, with an error line
// naming what is wrong, when it or its atlas data is missing or malformed or it
// lacks a bone or clip that faces play.
std::shared_ptr<const engine::BoneAnimationData> loadFaceAnimation();

// Adds to `face` a bone animation of `animation` with its drawing off, and the
// Eyes and the Face that use it.
Face& buildFace(engine::GameObject& face,
                std::shared_ptr<const engine::BoneAnimationData> animation);
