// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Assembles the play scene: the physics, tween, configuration and view
// services, the camera, the sound, the background, the walls and the
// controller with its figures. Everything it builds belongs to the scene, so a
// new scene starts clean.

namespace engine {
class Scene;
}
class PlayController;

// The scene's play controller; null, with an error line for each broken part
// and nothing built but the texture service, when art the play cannot do
// without is missing or broken (see SceneArt.h). The images are chosen by the
// screen's size, which must be set before.
PlayController* buildPlayScene(engine::Scene& scene);

// Checks the art that the play scene cannot do without (its data read, its
// images' files and structure checked, nothing decoded: buildPlayScene decodes
// them when play is first shown), building nothing, for a start elsewhere (the
// menu) that must not open its window on art the play would stop at. False,
// with an error line for each broken part, when the play scene could not be
// built.
bool checkPlayArt(engine::Scene& scene);
