/*
 * Builds the play scene in code: templates first, then the services, camera, audio and background
 * controllers, walls and finally the game that receives the templates. BuildPlayScene() gives up
 * before it adds anything to the scene if the templates are lacking. ResetPlayStateForNewRun()
 * works apart from any scene, through static resets.
 */
#include "app/PlayScene.h"

#include "app/EffectTemplates.h"
#include "app/PlayTemplates.h"
#include "assets/SpriteTexturesController.h"
#include "audio/AudioController.h"
#include "common/UsefulFeatures.h"
#include "effects/BgColorController.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "play/BorderBoxController.h"
#include "play/BorderController.h"
#include "play/Game_General.h"
#include "shell/ConfigMain.h"

namespace {

constexpr float kViewHalfHeight = 384;
const engine::Color32 kWallPlaneColor{255, 255, 255, 90};

// Makes a wall under `border` with a child quad for BorderBoxController to use. The collider
// returned belongs to the wall object, so the caller only borrows it; no size or place is set
// here.
engine::BoxCollider2D* AddWall(engine::GameObject& border, const char* name, int layer) {
    engine::Scene& scene = border.scene();
    engine::GameObject& wall = scene.createObject(name, &border.transform());
    wall.setLayer(layer);
    auto& collider = wall.addComponent<engine::BoxCollider2D>();
    engine::GameObject& plane = scene.createObject("Plane", &wall.transform());
    auto& flash = wall.addComponent<BorderBoxController>();
    flash.planeMeshRender = &plane.addComponent<engine::MeshRenderer>(engine::MeshShape::Quad,
                                                                      engine::Material::create());
    flash.planeColor = kWallPlaneColor;
    return &collider;
}

}  // namespace

bool BuildPlayScene(engine::Scene& scene) {
    const engine::TemplateRef face = FaceTemplate();
    std::vector<engine::TemplateRef> figures = FigureTemplates(face, ExplosionTemplate());
    // Has to run before `figures` is moved into the game below; one figure template is not enough.
    if (!face || figures.size() < 2) return false;

    // A service already in the scene is kept as it is, so zero gravity applies only to a physics
    // world added here.
    if (!scene.findService<engine::TweenSystem>()) scene.addService<engine::TweenSystem>();
    if (!scene.findService<engine::PhysicsWorld>())
        scene.addService<engine::PhysicsWorld>(engine::PhysicsWorldDef{.gravity = {0, 0}});

    engine::GameObject& cameraObject = scene.createObject("Main Camera");
    cameraObject.transform().setPosition({0, 0, -10});
    engine::Camera& camera = cameraObject.addComponent<engine::Camera>();
    // The size is half the height, so the view is 2 × 384 = 768 units high.
    camera.setOrthographicSize(kViewHalfHeight);
    // Needs at least four colours in the list, the same one BgColorController gets.
    camera.setBackgroundColor(kBackgroundColors[3]);

    scene.createObject("AudioController").addComponent<AudioController>();
    scene.createObject("BgColorController").addComponent<BgColorController>().list_Color =
        kBackgroundColors;

    engine::GameObject& border = scene.createObject("Border");
    const int borderLayer = scene.layerFromName("Border");
    auto& walls = border.addComponent<BorderController>();
    walls.upCollider2D = AddWall(border, "Up", borderLayer);
    walls.downCollider2D = AddWall(border, "Down", borderLayer);
    walls.leftCollider2D = AddWall(border, "Left", borderLayer);
    walls.rightCollider2D = AddWall(border, "Right", borderLayer);

    auto& game = scene.createObject("Game_General").addComponent<Game_General>();
    // These fields are filled after the component exists, so its constructor cannot use them.
    game.templateObjectList = std::move(figures);
    game.list_Pointer = PointerTemplates();
    game.template_Fog = FogTemplate();
    game.template_ChangeFigure = ChangeFigureTemplate();
    return true;
}

// Clears what these classes keep outside any scene, which would otherwise carry over into the next
// run in the same process.
void ResetPlayStateForNewRun() {
    SpriteTexturesController::ResetState();
    ConfigMain::ResetForNewRun();
    AudioController::ResetForNewRun();
    ItemPhysics::ResetForNewRun();
    UsefulFeatures::ResetCameraSize();
}
