// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parents' screen's line on the keys the toy cannot hold: before its
// first frame it puts the translation for the device language into its text
// when the scene's KeyboardHold says the desktop may take keys, and leaves
// the text empty otherwise.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiText.h"
#include "shell/Translation.h"

struct KeyboardNoteDef {
    engine::UiText* text = nullptr;
    std::vector<Translation> translations{};
};

class KeyboardNote : public engine::Component {
public:
    explicit KeyboardNote(KeyboardNoteDef def);

    void start() override;

private:
    engine::Ref<engine::UiText> text_;
    std::vector<Translation> translations_;
};
