#pragma once
// The black cover in front of the camera: fades in (the picture goes black) or
// out (the picture comes into view). Made on first use, kept across scene loads,
// and found through its scene like a service. Every fade puts it just in front
// of the main camera, a little larger than the camera's view whatever its
// aspect, and where the scene has a View it follows the view's resizes.

#include <string>

#include "common/FadeTime.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"

class ScreenCover : public engine::Component {
public:
    // Duration of every cover fade.
    float fadeTime = kFadeTime;

    // The cover of `scene`; created on the first call.
    static ScreenCover& of(engine::Scene& scene);

    void awake() override;
    void onDestroy() override;

    // Fades the cover to opaque (the first fade starts opaque: the screen goes black
    // at once). When a target is given, `completionMessage` is sent by name on it at
    // the end.
    void fadeIn(float delay, engine::GameObject* completionTarget,
                const std::string& completionMessage);
    void fadeIn() { fadeIn(0, nullptr, {}); }
    void fadeIn(float delay) { fadeIn(delay, nullptr, {}); }
    void fadeIn(engine::GameObject* completionTarget, const std::string& completionMessage) {
        fadeIn(0, completionTarget, completionMessage);
    }
    // Fades the cover to clear (the first fade starts from opaque).
    void fadeOut(float delay, engine::GameObject* completionTarget,
                 const std::string& completionMessage);
    void fadeOut() { fadeOut(0, nullptr, {}); }
    void fadeOut(float delay) { fadeOut(delay, nullptr, {}); }
    void fadeOut(engine::GameObject* completionTarget, const std::string& completionMessage) {
        fadeOut(0, completionTarget, completionMessage);
    }

    void setOpacity(float a);

    // The cover's renderer, none before the first fade.
    engine::SpriteRenderer* coverRenderer() const { return coverRenderer_; }

private:
    engine::SpriteRenderer& spriteRenderer();
    // In front of the main camera, over all of its view; nothing without a camera.
    void coverView();
    void fade(float to, float delay, engine::GameObject* completionTarget,
              const std::string& completionMessage);

    engine::SpriteRenderer* coverRenderer_ = nullptr;
};
