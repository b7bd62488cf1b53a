// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message in the app's language now (AppConfig's currentLanguage), through
// the scene's Translations; the English text without either service.

#include <string>

#include "config/Message.h"

namespace engine {
class Scene;
}  // namespace engine

std::string sceneText(const engine::Scene& scene, const Message& message);
