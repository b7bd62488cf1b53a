// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/PlayScene.h"

#include <optional>

#include "assets/TextureService.h"
#include "audio/AudioController.h"
#include "common/View.h"
#include "config/AppConfig.h"
#include "effects/BackgroundColor.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "play/PlayController.h"
#include "play/WallFlash.h"
#include "play/Walls.h"
#include "scenes/EffectTemplates.h"
#include "scenes/PlayTemplates.h"
#include "scenes/SceneArt.h"

namespace {

// Builds the play scene, or only checks the art it needs. buildPlayScene loads the looks through
// the scene's texture service, turns them into templates, adds the services that are absent, then
// creates the camera, background and walls, and last the controller that receives the templates.
// Missing figure or face looks end it before any object is created. checkPlayArt uses the same
// texture service, which is added on first need and then found again by later calls.
constexpr float kViewHalfHeight = 384;
const engine::Color32 kWallPlaneColor{255, 255, 255, 90};

// The collider and the flash sit on the wall and the quad on a child, so moving or scaling the
// plane leaves the collider as it is. No size or position is set here.
engine::BoxCollider2D* addWall(engine::GameObject& border, const char* name, int layer) {
    engine::Scene& scene = border.scene();
    engine::GameObject& wall = scene.createObject(name, &border.transform());
    wall.setLayer(layer);
    auto& collider = wall.addComponent<engine::BoxCollider2D>();
    engine::GameObject& plane = scene.createObject("Plane", &wall.transform());
    auto& flash = wall.addComponent<WallFlash>();
    flash.plane = &plane.addComponent<engine::MeshRenderer>(engine::MeshShape::Quad,
                                                            engine::Material::create());
    flash.color = kWallPlaneColor;
    return &collider;
}

TextureService& textureService(engine::Scene& scene) {
    auto* textures = scene.findService<TextureService>();
    return textures ? *textures : scene.addService<TextureService>(scene);
}

}  // namespace

bool checkPlayArt(engine::Scene& scene) {
    const TextureService& textures = textureService(scene);
    // Both results are stored before they are joined: with the calls written straight into the &&,
    // a failed figure check would skip the face check and its error lines.
    const bool figures = checkFigureLooks(textures);
    const bool faces = checkFaceLooks(textures);
    return figures && faces;
}

PlayController* buildPlayScene(engine::Scene& scene) {
    TextureService* textures = &textureService(scene);
    // All of it is checked before anything is built, so that one start names all that is broken.
    const std::optional<FigureLooks> figureLooks = loadFigureLooks(*textures);
    const auto faceAnimation = loadFaceLooks(*textures);
    loadEffectImages(*textures);
    if (!figureLooks || !faceAnimation) return nullptr;
    std::vector<engine::TemplateRef> figures =
        figureTemplates(*figureLooks, faceTemplate(faceAnimation), explosionTemplate());

    // Each service is added only when the scene has none, so one added earlier keeps its settings:
    // a physics world already there keeps its own gravity.
    if (!scene.findService<engine::TweenSystem>()) scene.addService<engine::TweenSystem>();
    if (!scene.findService<engine::PhysicsWorld>())
        scene.addService<engine::PhysicsWorld>(engine::PhysicsWorldDef{.gravity = {0, 0}});
    if (!scene.findService<AppConfig>()) scene.addService<AppConfig>();
    if (!scene.findService<View>()) scene.addService<View>();

    engine::GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.transform().setPosition({0, 0, -10});
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    // This is half the height: the camera shows 2 x 384 = 768 units from bottom to top.
    camera.setOrthographicSize(kViewHalfHeight);
    // Entry 3 of the same table that BackgroundColor gets below, so the camera starts on a colour
    // from its list.
    camera.setBackgroundColor(kBackgroundColors[BackgroundColor::kHomeColorIndex]);

    AudioController::of(scene);
    scene.createObject("BgColorController").addComponent<BackgroundColor>().colors =
        kBackgroundColors;

    engine::GameObject& border = scene.createObject("Border");
    const int borderLayer = scene.layerFromName("Border");
    auto& walls = border.addComponent<Walls>();
    walls.up = addWall(border, "Up", borderLayer);
    walls.down = addWall(border, "Down", borderLayer);
    walls.left = addWall(border, "Left", borderLayer);
    walls.right = addWall(border, "Right", borderLayer);

    auto& game = scene.createObject("Game_General").addComponent<PlayController>();
    // The list is moved out, so `figures` must not be read after this line.
    game.pool.templates = std::move(figures);
    game.pointerTemplates = pointerTemplates();
    game.fogTemplate = fogTemplate();
    game.shapeChangeTemplate = shapeChangeTemplate();
    return &game;
}
