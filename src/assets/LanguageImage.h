// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a plane image with language variants in the app's language: when the
// language of the scene's AppConfig changes, the plane loads its image anew,
// so a picture with words follows a parent's choice at once.

#include <string>

#include "assets/PlaneImage.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LanguageImage : public engine::Component {
public:
    explicit LanguageImage(PlaneImage* image) : image_(image) {}

    void start() override;
    void update() override;

private:
    std::string language() const;

    engine::Ref<PlaneImage> image_;
    std::string shownLanguage_;
};
