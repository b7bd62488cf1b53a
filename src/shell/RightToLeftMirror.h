// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mirrors a UI element left for right while the app's language is written
// right to left (Arabic), where a reader of it looks for it: a switch row's
// label moves to the right and its switch to the left, a Back button to the
// top right corner. Its rectangle is reflected in its parent's (anchors,
// pivot and position), a text aligned left aligns right, and an arrow can be
// turned to point the other way. It follows a change of language at once.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

struct RightToLeftMirrorDef {
    engine::UiRect* rect = nullptr;  // its left-to-right layout is what it has now
    engine::UiText* text = nullptr;  // none: no text to align
    bool turnsOver = false;          // the element is a picture that points (an arrow)
};

class RightToLeftMirror : public engine::Component {
public:
    explicit RightToLeftMirror(const RightToLeftMirrorDef& def);

    void start() override { follow(); }
    void update() override { follow(); }

private:
    void follow();
    void apply(bool mirrored);

    engine::Ref<engine::UiRect> rect_;
    engine::Ref<engine::UiText> text_;
    bool turnsOver_;
    engine::UiRectDef leftToRight_;
    engine::TextAlignment alignment_ = engine::TextAlignment::Center;
    std::optional<bool> mirrored_;
};
