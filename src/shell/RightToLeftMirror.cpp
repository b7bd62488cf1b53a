// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RightToLeftMirror.h"

#include "config/AppConfig.h"
#include "config/LanguageCode.h"
#include "engine/core/Scene.h"

using engine::TextAlignment;
using engine::Vec2;

RightToLeftMirror::RightToLeftMirror(const RightToLeftMirrorDef& def)
    : rect_(def.rect), text_(def.text), turnsOver_(def.turnsOver) {
    // The layout is taken once, at construction; what others change in the rectangle later is
    // overwritten at the next apply().
    if (def.rect)
        leftToRight_ = {.anchorMin = def.rect->anchorMin(),
                        .anchorMax = def.rect->anchorMax(),
                        .pivot = def.rect->pivot(),
                        .position = def.rect->position(),
                        .scale = def.rect->scale()};
    if (def.text) alignment_ = def.text->alignment();
}

void RightToLeftMirror::follow() {
    AppConfig* config = scene().findService<AppConfig>();
    const bool mirrored = config && isRightToLeft(config->currentLanguage());
    // mirrored_ starts empty and differs from both values, so the first call applies a direction
    // even when it is left to right.
    if (mirrored_ != mirrored) apply(mirrored);
}

void RightToLeftMirror::apply(bool mirrored) {
    mirrored_ = mirrored;
    const float flip = mirrored ? -1.0f : 1.0f;
    // Each value comes from the stored layout, not from the present one, so repeated language
    // changes don't add up.
    if (engine::UiRect* r = rect_.get()) {
        const engine::UiRectDef& l = leftToRight_;
        // The anchors swap roles as they are reflected, which keeps the minimum left of the
        // maximum: 0.1 to 0.3 becomes 0.7 to 0.9.
        r->setAnchorMin(mirrored ? Vec2{1 - l.anchorMax.x, l.anchorMin.y} : l.anchorMin);
        r->setAnchorMax(mirrored ? Vec2{1 - l.anchorMin.x, l.anchorMax.y} : l.anchorMax);
        r->setPivot(mirrored ? Vec2{1 - l.pivot.x, l.pivot.y} : l.pivot);
        r->setPosition({l.position.x * flip, l.position.y});
        if (turnsOver_) r->setScale({l.scale.x * flip, l.scale.y});
    }
    if (engine::UiText* t = text_.get()) {
        // Alignments other than left and right stay as they are.
        TextAlignment a = alignment_;
        if (mirrored && a == TextAlignment::Left)
            a = TextAlignment::Right;
        else if (mirrored && a == TextAlignment::Right)
            a = TextAlignment::Left;
        t->setAlignment(a);
    }
}
