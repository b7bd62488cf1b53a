// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/BackgroundColor.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "common/RandomDraws.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

// Turns requests for a new background into fades of the main camera's clear colour.
// pickRandomColor chooses an index, setColorIndex stores it and calls applyColor, and the tween
// started there passes each step to setColor. An index of -1 means that nothing has been chosen
// yet.
void BackgroundColor::awake() {
    scene().exposeService(*this);
}

void BackgroundColor::onDestroy() {
    scene().withdrawService(*this);
}

void BackgroundColor::applyColor(int colorId) {
    // An empty table has nothing to show.
    if (colors.empty()) return;
    if (colorId < 0 || colorId >= static_cast<int>(colors.size())) colorId = 0;
    // Ends a fade under way, so that two do not write the colour in turn; the new one starts from
    // the colour reached so far.
    engine::Tween::stop(gameObject());
    const engine::Camera* camera = engine::Camera::main();
    const engine::Color from =
        camera ? camera->backgroundColor() : colors[static_cast<std::size_t>(colorId)];
    engine::Tween::valueTo(gameObject(), from, colors[static_cast<std::size_t>(colorId)],
                           {.time = 0.25f}, [this](engine::Color c) { setColor(c); });
}

void BackgroundColor::setColor(engine::Color c) {
    // The camera is looked up at each step, so a fade without a main camera simply has no effect.
    if (engine::Camera* camera = engine::Camera::main()) camera->setBackgroundColor(c);
}

void BackgroundColor::pickRandomColor() {
    if (engine::Time::timeScale() == 0 || !acceptsChanges_) return;
    const int count = static_cast<int>(colors.size());
    if (count == 0) return;
    // The first choice, normally made from start(), plays no sound.
    if (colorIndex_ == -1) {
        setColorIndex(engine::Random::range(0, count));
        return;
    }
    // A table of 8 keeps home at 3; a table of 3 has it at min(3, 2) = 2.
    const int home = std::min(kHomeColorIndex, count - 1);
    if (colorIndex_ == home && count == 1) return;  // nothing else to show
    if (auto* audio = scene().findService<AudioController>()) audio->playSoundEffect(SoundId::Back);
    // Away from home the next colour is home; at home it is a random other entry.
    setColorIndex(
        colorIndex_ != home ? home : RandomDraws::idOtherThan(0, count, static_cast<float>(home)));
}
