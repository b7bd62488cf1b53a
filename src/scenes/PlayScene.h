#pragma once
// Assembles the play scene: the physics, tween, configuration and view
// services, the camera, the sound, the background, the walls and the
// controller with its figures. Everything it builds belongs to the scene, so a
// new scene starts clean.

namespace engine {
class Scene;
}
class PlayController;

// The scene's play controller; null (with nothing built) when the figure art or
// the face animation is missing.
PlayController* buildPlayScene(engine::Scene& scene);
