// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A menu text in the app's language: before its first frame, and at once
// whenever the language in use changes (AppConfig's currentLanguage), it puts
// its message in that language into its UI text, through the scene's
// Translations. Without them, or without AppConfig, the English text shows.
// Only the text changes; the UI text's font, size and layout stay as they are.
// A message with "%s" (xgettext marks it c-format, and msgfmt --check holds
// every translation to one "%s") shows its argument there.

#include <string>

#include "config/Message.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiText.h"

struct CaptionDef {
    Message message{};
    std::string argument{};          // in place of the message's "%s"
    engine::UiText* text = nullptr;  // receives the message's text; none: nothing does
};

class Caption : public engine::Component {
public:
    explicit Caption(CaptionDef def);

    const Message& message() const { return message_; }

    void start() override { show(); }
    void update() override { show(); }

private:
    void show();

    Message message_;
    std::string argument_;
    engine::Ref<engine::UiText> text_;
    bool shown_ = false;
    std::string shownLanguage_;
};
