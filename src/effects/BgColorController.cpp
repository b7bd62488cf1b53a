/*
 * Drives the camera's background colour from a table through a short tween. The first request
 * picks any entry silently; later ones play a sound and alternate between entry 3 and another. The
 * newest awakened component is reachable through the static instance.
 */
#include "effects/BgColorController.h"

#include "audio/AudioController.h"
#include "common/UsefulFeatures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

void BgColorController::onDestroy() {
    // Cleared only by its current holder, so destroying an older component leaves a newer one
    // registered.
    if (instance == this) instance = nullptr;
}

void BgColorController::ChangeColor(int colorId) {
    // An empty table has nothing to show.
    if (list_Color.empty()) return;
    if (colorId < 0 || colorId >= static_cast<int>(list_Color.size())) colorId = 0;
    // Ends a fade under way so that only one tween writes the camera colour.
    engine::Tween::stop(gameObject());
    const engine::Camera* camera = engine::Camera::main();
    // Without a camera the fade starts at its target colour.
    const engine::Color from =
        camera ? camera->backgroundColor() : list_Color[static_cast<std::size_t>(colorId)];
    engine::Tween::valueTo(gameObject(), from, list_Color[static_cast<std::size_t>(colorId)],
                           {.time = 0.25f}, [this](engine::Color c) { OnColorUpdate(c); });
}

void BgColorController::OnColorUpdate(engine::Color c) {
    if (engine::Camera* camera = engine::Camera::main()) camera->setBackgroundColor(c);
}

void BgColorController::SetRndColor() {
    if (engine::Time::timeScale() == 0 || !isChangeColorAccept) return;
    const int count = static_cast<int>(list_Color.size());
    if (currentColor == -1) {
        CurrentColor(engine::Random::range(0, count));
        return;
    }
    if (AudioController::instance) AudioController::instance->PlaySoundEffect(SOUND_TYPE::BACK);
    // From entry 1 the next is 3; from 3 it is a random entry other than 3.
    CurrentColor(currentColor != 3 ? 3 : UsefulFeatures::GenerateRndId(0, count, 3));
}
