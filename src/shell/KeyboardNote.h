// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parents' screen's line on the keys the toy cannot hold: when the
// scene's KeyboardHold says the desktop may take keys, it shows its message
// in the app's language and follows a change of language at once; otherwise
// the text stays empty.

#include <string>

#include "config/Message.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiText.h"

struct KeyboardNoteDef {
    engine::UiText* text = nullptr;
    Message message{};
};

class KeyboardNote : public engine::Component {
public:
    explicit KeyboardNote(KeyboardNoteDef def);

    void start() override;
    void update() override;

private:
    engine::Ref<engine::UiText> text_;
    Message message_;
    bool shows_ = false;  // the desktop may take keys
    std::string shownLanguage_;
};
