#pragma once
// Assembles the play scene: the physics and tween services, the camera, the
// sound, the background, the walls and the controller with its figures.

namespace engine {
class Scene;
}

// False (with nothing built) when the figure art or the face animation is missing.
bool buildPlayScene(engine::Scene& scene);

// Puts the play scene's process-wide state (the texture service, the settings
// it mirrors, the audio controller, the figures' start size, the camera size)
// back as at the start, for another play scene in the same process.
void resetPlayStateForNewRun();
