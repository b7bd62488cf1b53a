#pragma once
// Assembles the play scene: the camera and everything that plays.

namespace engine {
class Scene;
}

void BuildPlayScene(engine::Scene& scene);
