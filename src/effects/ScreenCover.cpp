// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/ScreenCover.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"

namespace {

// Above the UI's overlay (order 0).
constexpr int kCoverOverlayOrder = 100;

}  // namespace

// Provides the scene's single black cover and animates its opacity. A cover registers itself in
// awake() as a service, which lets later calls find it, and as an overlay, which gets it drawn.
// Fades run as a tween that writes through setOpacity, and collectOverlay turns the current
// opacity into one quad.
ScreenCover& ScreenCover::of(engine::Scene& scene) {
    if (ScreenCover* cover = scene.findService<ScreenCover>()) return *cover;
    engine::GameObject& object = scene.createObject("CameraFadeController");
    ScreenCover& cover = object.addComponent<ScreenCover>();
    scene.keepAcrossLoads(object);
    return cover;
}

void ScreenCover::awake() {
    scene().exposeService(*this);
    auto* overlays = scene().findService<engine::ScreenOverlays>();
    // Adds the overlay list if nothing has yet, so the cover does not depend on who is set up
    // first.
    if (!overlays) overlays = &scene().addService<engine::ScreenOverlays>();
    overlays->add(*this, kCoverOverlayOrder);
}

void ScreenCover::onDestroy() {
    if (auto* overlays = scene().findService<engine::ScreenOverlays>()) overlays->remove(*this);
    scene().withdrawService(*this);
}

void ScreenCover::fade(float to, float delay, engine::GameObject* completionTarget,
                       const std::string& completionMessage) {
    // A new fade replaces the running one, whose completion message is then not sent.
    engine::Tween::stop(gameObject());
    // Set before the tween's first step, so the cover already shows during the delay: a first
    // fadeOut with a delay of 2 holds black, then clears.
    shown_ = true;
    engine::TweenParams params{.time = fadeTime, .delay = delay};
    if (completionTarget) {
        // The callback runs after this call has returned, so it keeps its own copy of the message
        // and a Ref that is tested before use.
        params.onComplete = [target = engine::Ref<engine::GameObject>(completionTarget),
                             completionMessage] {
            if (target) target->sendMessage(completionMessage);
        };
    }
    // Starts from the present opacity: a fadeIn that interrupts at 0.4 goes from 0.4 to 1, still
    // over the full fadeTime.
    engine::Tween::valueTo(gameObject(), opacity_, to, params, [this](float a) { setOpacity(a); });
}

void ScreenCover::fadeIn(float delay, engine::GameObject* completionTarget,
                         const std::string& completionMessage) {
    fade(1, delay, completionTarget, completionMessage);
}

void ScreenCover::fadeOut(float delay, engine::GameObject* completionTarget,
                          const std::string& completionMessage) {
    fade(0, delay, completionTarget, completionMessage);
}

void ScreenCover::stopFade() {
    engine::Tween::stop(gameObject());
}

// Does not stop a running fade, whose next step overwrites the value; call stopFade first to hold
// it.
void ScreenCover::setOpacity(float a) {
    shown_ = true;
    opacity_ = a;
}

void ScreenCover::collectOverlay(std::vector<engine::ScreenQuad>& out, int width,
                                 int height) const {
    // Asks opacity(), not opacity_, which is 1 on a new cover that nothing has shown yet.
    if (!isActiveAndEnabled() || opacity() <= 0) return;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    engine::ScreenQuad q;
    q.corners = {engine::Vec2{0, 0}, engine::Vec2{w, 0}, engine::Vec2{w, h}, engine::Vec2{0, h}};
    q.color = {0, 0, 0, opacity()};
    out.push_back(q);
}
