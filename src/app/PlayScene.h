#pragma once
// Assembles the play scene: the physics and tween services, the camera, the
// sound, the background, the walls and the controller with its figures.

namespace engine {
class Scene;
}

// False (with nothing built) when the figure art or the face animation is missing.
bool BuildPlayScene(engine::Scene& scene);
