// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The particle effects of the play scene, as templates: the puff where a
// figure is added (its colour is set to the figure's spot colour when made),
// the sparkles where a figure changes shape, the bubble burst where one is
// removed, and the pointers that trail the finger (looping until released).
// One-shot effects remove themselves when their last particle is gone; a
// pointer does so once its looping is switched off and its cycle has played out.
// Each effect's image is swapped in by the texture service before its first frame.

#include <array>
#include <vector>

#include "engine/core/Template.h"

// The effects' images, by name under "Images/Atlas".
inline constexpr const char* kPuffImage = "particle_puff";
inline constexpr const char* kSparkleImage = "particle_sparkle";
inline constexpr const char* kBurstImage = "particle_burst";
inline constexpr std::array kEffectImages{kPuffImage, kSparkleImage, kBurstImage};

engine::TemplateRef fogTemplate();
engine::TemplateRef shapeChangeTemplate();
engine::TemplateRef explosionTemplate();
std::vector<engine::TemplateRef> pointerTemplates();
