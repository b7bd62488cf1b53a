#include "app/PlayScene.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

void BuildPlayScene(engine::Scene& scene) {
    engine::GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.transform().setPosition({0, 0, -10});
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    camera.setOrthographicSize(384);
    camera.setBackgroundColor({0.55f, 0.80f, 0.95f, 1});
}
