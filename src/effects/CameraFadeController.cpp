/*
 * Darkens or reveals the picture by tweening the alpha of a large black sprite that lies in the
 * world. The single cover is made on first access and its renderer on the first fade. Both fades
 * share one routine, which replaces a running fade and may send a message to a target at the end.
 * Fading out also places the cover at the camera's depth first.
 */
#include "effects/CameraFadeController.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

CameraFadeController& CameraFadeController::Instance() {
    if (!instance) {
        engine::Scene& scene = engine::Scene::current();
        engine::GameObject& cover = scene.createObject("CameraFadeController");
        instance = cover.addComponent<CameraFadeController>();
        cover.transform().setLocalScale({2000, 1000, 1});
        cover.transform().setPosition({0, 0, -49});
        // The cover must outlive a scene change, so that a picture darkened in one scene can be
        // revealed in the next.
        scene.keepAcrossLoads(cover);
    }
    return *instance;
}

engine::SpriteRenderer& CameraFadeController::spriteRenderer() {
    if (!_spriteRenderer) {
        _spriteRenderer = &gameObject().addComponent<engine::SpriteRenderer>();
        auto sprite = engine::Sprite::load("Empty");
        // One unit square, so that the cover's scale is its size in world units.
        if (sprite) sprite->pixelsPerUnit = sprite->width;
        _spriteRenderer->setSprite(sprite);
        _spriteRenderer->setColor({0, 0, 0, 1});
    }
    return *_spriteRenderer;
}

void CameraFadeController::Fade(float to, float delay, engine::GameObject* oncompletetarget,
                                const std::string& oncomplete) {
    // A replaced fade stops here, so its completion message is not sent.
    engine::Tween::stop(gameObject());
    engine::TweenParams params{.time = timeCameraFade, .delay = delay};
    if (oncompletetarget) {
        // The target is held as a checked reference and the message name by copy, since the object
        // may be destroyed before the delay and fade are over.
        params.onComplete = [target = engine::Ref<engine::GameObject>(oncompletetarget),
                             oncomplete] {
            if (target) target->sendMessage(oncomplete);
        };
    }
    // Starting from the present alpha lets a fade reversed halfway continue without a jump; on
    // first use the renderer is created here, fully opaque.
    engine::Tween::valueTo(gameObject(), spriteRenderer().color().a, to, params,
                           [this](float a) { OnColorUpadte(a); });
}

void CameraFadeController::CameraFadeIn(float delay, engine::GameObject* oncompletetarget,
                                        const std::string& oncomplete) {
    Fade(1, delay, oncompletetarget, oncomplete);
}

void CameraFadeController::CameraFadeOut(float delay, engine::GameObject* oncompletetarget,
                                         const std::string& oncomplete) {
    const float cameraZ =
        engine::Camera::main() ? engine::Camera::main()->transform().position().z : 0;
    // One unit beyond the camera's z: a camera at −10 puts the cover at −9.
    transform().setPosition({0, 0, cameraZ + 1});
    Fade(0, delay, oncompletetarget, oncomplete);
}

void CameraFadeController::OnColorUpadte(float a) {
    // The whole colour is read back so that only its alpha changes.
    engine::Color c = spriteRenderer().color();
    c.a = a;
    spriteRenderer().setColor(c);
}
