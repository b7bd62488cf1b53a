// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of text that shows for a few seconds and then clears itself, on the
// UI text of its object: say() puts the message up in the app's language and
// starts the count again.

#include "config/Message.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiText.h"

struct BriefNoteDef {
    engine::UiText* text = nullptr;
    float seconds = 5;
};

class BriefNote : public engine::Component {
public:
    explicit BriefNote(BriefNoteDef def);

    void say(const Message& message);
    bool showing() const { return left_ > 0; }

    void update() override;

private:
    engine::Ref<engine::UiText> text_;
    float seconds_;
    float left_ = 0;
};
