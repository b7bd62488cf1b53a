// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parents' language row: its value shows the language a parent chose,
// named in its own words ("Deutsch", "日本語"), or "As the device" in the
// language in use while none is chosen. next() moves the choice on, from "as
// the device" through the shipped languages in their order and round again;
// the choice is stored and every caption and picture follows it at once.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiText.h"

struct LanguageChoiceDef {
    engine::UiText* value = nullptr;
};

class LanguageChoice : public engine::Component {
public:
    explicit LanguageChoice(const LanguageChoiceDef& def) : value_(def.value) {}

    void next();

    void start() override { show(); }
    void update() override { show(); }

private:
    void show();

    engine::Ref<engine::UiText> value_;
    bool shown_ = false;
    std::string shownChoice_, shownLanguage_;
};
