// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SceneText.h"

#include "config/AppConfig.h"
#include "config/Translations.h"
#include "engine/core/Scene.h"

// Services and language are looked up at each call, so text already set on an element stays in its
// old language until it is set again.
std::string sceneText(const engine::Scene& scene, const Message& message) {
    AppConfig* config = scene.findService<AppConfig>();
    Translations* translations = scene.findService<Translations>();
    if (!config || !translations) return std::string(message.id);
    return translations->text(config->currentLanguage(), message);
}
