// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/LanguageImage.h"

#include "config/AppConfig.h"
#include "engine/core/Scene.h"

// Compares the app's language with the one last seen at every update and has the plane reload when
// they differ; without an AppConfig the language counts as empty.
std::string LanguageImage::language() const {
    AppConfig* config = scene().findService<AppConfig>();
    return config ? config->currentLanguage() : std::string();
}

void LanguageImage::start() {
    shownLanguage_ = language();
}

void LanguageImage::update() {
    std::string now = language();
    if (now == shownLanguage_) return;
    shownLanguage_ = std::move(now);
    if (PlaneImage* image = image_.get()) image->updateImage();
}
