#include "effects/ScreenCover.h"

#include "common/View.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

namespace {

// Beyond the view on every side, so that no edge of the screen shows through.
constexpr float kViewMargin = 1.05f;

}  // namespace

ScreenCover& ScreenCover::of(engine::Scene& scene) {
    if (ScreenCover* cover = scene.findService<ScreenCover>()) return *cover;
    engine::GameObject& object = scene.createObject("CameraFadeController");
    ScreenCover& cover = object.addComponent<ScreenCover>();
    cover.coverView();
    scene.keepAcrossLoads(object);
    return cover;
}

void ScreenCover::awake() {
    scene().exposeService(*this);
    if (View* view = scene().findService<View>())
        view->addResizeListener(*this, [this](engine::Vec2) { coverView(); });
}

void ScreenCover::coverView() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec3 eye = camera->transform().position();
    const engine::Vec2 view = View::measure() * kViewMargin;
    transform().setPosition({eye.x, eye.y, eye.z + 1});
    transform().setLocalScale({view.x, view.y, 1});
}

void ScreenCover::onDestroy() {
    scene().withdrawService(*this);
}

engine::SpriteRenderer& ScreenCover::spriteRenderer() {
    if (!coverRenderer_) {
        coverRenderer_ = &gameObject().addComponent<engine::SpriteRenderer>();
        auto sprite = engine::Sprite::load("Empty");
        // One unit square, so that the cover's scale is its size in world units.
        if (sprite) sprite->pixelsPerUnit = sprite->width;
        coverRenderer_->setSprite(sprite);
        coverRenderer_->setColor({0, 0, 0, 1});
    }
    return *coverRenderer_;
}

void ScreenCover::fade(float to, float delay, engine::GameObject* completionTarget,
                       const std::string& completionMessage) {
    coverView();
    engine::Tween::stop(gameObject());
    engine::TweenParams params{.time = fadeTime, .delay = delay};
    if (completionTarget) {
        params.onComplete = [target = engine::Ref<engine::GameObject>(completionTarget),
                             completionMessage] {
            if (target) target->sendMessage(completionMessage);
        };
    }
    engine::Tween::valueTo(gameObject(), spriteRenderer().color().a, to, params,
                           [this](float a) { setOpacity(a); });
}

void ScreenCover::fadeIn(float delay, engine::GameObject* completionTarget,
                         const std::string& completionMessage) {
    fade(1, delay, completionTarget, completionMessage);
}

void ScreenCover::fadeOut(float delay, engine::GameObject* completionTarget,
                          const std::string& completionMessage) {
    fade(0, delay, completionTarget, completionMessage);
}

void ScreenCover::setOpacity(float a) {
    engine::Color c = spriteRenderer().color();
    c.a = a;
    spriteRenderer().setColor(c);
}
