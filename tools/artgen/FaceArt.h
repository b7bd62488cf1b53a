// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The face parts: eyes, pupils and mouths, in dark ink with white where
// needed so that they read on any body colour. Pictures of one kind share a
// cell size and a centre, so that one replaces another in place on its bone.

#include <vector>

#include "Canvas.h"

namespace artgen {

// Cell sizes in the plain atlas, pixels.
inline constexpr int kEyeCell = 88;    // the white of the eye has a radius of 32 px incl. outline
inline constexpr int kPupilCell = 40;  // pupils reach up to 16 px from the centre
inline constexpr int kMouthWidth = 128, kMouthHeight = 88;

// Every picture of common/FaceTextures.h, in its order: the eyes, the pupils,
// then the mouths.
std::vector<Image> faceImages();

}  // namespace artgen
