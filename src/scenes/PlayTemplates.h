// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The templates of the play scene: the seven figures (one per FigureType),
// their face, and the settings that make them float and tumble.

#include <memory>
#include <vector>

#include "common/FigureType.h"
#include "engine/bones/BoneAnimationData.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "scenes/SceneArt.h"

// How a figure moves: no gravity (it floats), a little drag so that pushes die
// away, a bouncy surface so that it tumbles off walls and other figures.
inline const engine::Rigidbody2DDef kFigureBody{
    .bodyType = engine::RigidbodyType2D::Dynamic,
    .gravityScale = 0,
    .drag = 0.5f,
    .angularDrag = 0.6f,
    .sharedMaterial = {.friction = 0.3f, .bounciness = 0.6f},
};

// The background colours, soft enough for the bright figures to stand out.
// Entry BackgroundColor::kHomeColorIndex (3) is the one every other change returns to.
inline const std::vector<engine::Color> kBackgroundColors{
    {0.98f, 0.90f, 0.76f, 1},  // warm sand
    {0.80f, 0.92f, 0.98f, 1},  // sky
    {0.86f, 0.96f, 0.84f, 1},  // meadow
    {0.96f, 0.96f, 0.93f, 1},  // cream, the home colour
    {0.95f, 0.85f, 0.93f, 1},  // blossom
    {0.88f, 0.86f, 0.98f, 1},  // lilac
};

// The face of a figure: a bone animation of `animation` with the eyes and the
// face controller.
engine::TemplateRef faceTemplate(std::shared_ptr<const engine::BoneAnimationData> animation);
// One figure of each shape, in FigureType order, drawn with `figureLooks`.
std::vector<engine::TemplateRef> figureTemplates(const FigureLooks& figureLooks,
                                                 const engine::TemplateRef& face,
                                                 const engine::TemplateRef& explosion);
