// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The black cover over the whole screen: fades in (the picture goes black) or
// out (the picture comes into view). Made on first use, kept across scene loads,
// and found through its scene like a service. It is drawn last, over the world
// and over the UI, so that it hides a menu as it hides the play field, and it
// fills the screen whatever its size or aspect.

#include <string>
#include <vector>

#include "common/FadeTime.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ScreenOverlay.h"

class ScreenCover : public engine::Component, public engine::ScreenOverlay {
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

    // Stops a fade under way (no completion message), the cover staying where it stands.
    void stopFade();

    // How opaque the cover is drawn, 0 to 1: 0 before anything showed it.
    float opacity() const { return shown_ ? opacity_ : 0.0f; }
    void setOpacity(float a);

    void collectOverlay(std::vector<engine::ScreenQuad>& out, int width, int height) const override;

private:
    void fade(float to, float delay, engine::GameObject* completionTarget,
              const std::string& completionMessage);

    bool shown_ = false;  // a fade or an opacity has been asked for
    float opacity_ = 1;   // where the first fade starts
};
