// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of text that shows for a few seconds and then clears itself, on the
// UI text of its object: say() puts the translation for the device language
// up and starts the count again.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/DeviceLanguage.h"
#include "engine/ui/UiText.h"
#include "shell/Translation.h"

struct BriefNoteDef {
    engine::UiText* text = nullptr;
    float seconds = 5;
    engine::SystemLanguage language = engine::SystemLanguage::English;
};

class BriefNote : public engine::Component {
public:
    explicit BriefNote(BriefNoteDef def);

    void say(const std::vector<Translation>& translations);
    bool showing() const { return left_ > 0; }

    void update() override;

private:
    engine::Ref<engine::UiText> text_;
    float seconds_;
    engine::SystemLanguage language_;
    float left_ = 0;
};
