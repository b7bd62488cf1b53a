#pragma once
// The black cover in front of the camera: fades in (the picture goes black) or
// out (the picture comes into view). Made on first use, kept across scene loads.

#include <string>

#include "common/FadeTime.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

class CameraFadeController : public engine::Component {
public:
    static inline engine::Ref<CameraFadeController> instance;
    // Duration of every cover fade, also the shared audio fade time.
    static inline float timeCameraFade = kTimeCameraFade;

    // The cover; created on the first read.
    static CameraFadeController& Instance();

    // Fades the cover to opaque. When a target is given, `oncomplete` is called
    // by name on it at the end.
    void CameraFadeIn(float delay, engine::GameObject* oncompletetarget,
                      const std::string& oncomplete);
    void CameraFadeIn() { CameraFadeIn(0, nullptr, {}); }
    void CameraFadeIn(float delay) { CameraFadeIn(delay, nullptr, {}); }
    void CameraFadeIn(engine::GameObject* oncompletetarget, const std::string& oncomplete) {
        CameraFadeIn(0, oncompletetarget, oncomplete);
    }
    // Moves the cover in front of the main camera and fades it to clear.
    void CameraFadeOut(float delay, engine::GameObject* oncompletetarget,
                       const std::string& oncomplete);
    void CameraFadeOut() { CameraFadeOut(0, nullptr, {}); }
    void CameraFadeOut(float delay) { CameraFadeOut(delay, nullptr, {}); }
    void CameraFadeOut(engine::GameObject* oncompletetarget, const std::string& oncomplete) {
        CameraFadeOut(0, oncompletetarget, oncomplete);
    }

    void OnColorUpadte(float a);

    // The cover's renderer, none before the first fade.
    engine::SpriteRenderer* CoverRenderer() const { return _spriteRenderer; }

private:
    engine::SpriteRenderer& spriteRenderer();
    void Fade(float to, float delay, engine::GameObject* oncompletetarget,
              const std::string& oncomplete);

    engine::SpriteRenderer* _spriteRenderer = nullptr;
};
