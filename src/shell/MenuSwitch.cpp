// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MenuSwitch.h"

#include <utility>

#include "config/AppConfig.h"
#include "config/LanguageCode.h"
#include "engine/core/Scene.h"

// Draws a setting it does not store: toggle() writes through write_ and then shows what read_
// returns, so a write that did not take is not shown as done. update() watches only the writing
// direction; a setting changed elsewhere appears at the next show().
MenuSwitch::MenuSwitch(MenuSwitchDef def)
    : track_(def.track),
      knob_(def.knob),
      knobInset_(def.knobInset),
      onColor_(def.onColor),
      offColor_(def.offColor),
      read_(std::move(def.read)),
      write_(std::move(def.write)) {}

void MenuSwitch::start() {
    show(on());
}

void MenuSwitch::update() {
    if (mirrored() != shownMirrored_) show(on());
}

bool MenuSwitch::mirrored() const {
    AppConfig* config = scene().findService<AppConfig>();
    return config && isRightToLeft(config->currentLanguage());
}

void MenuSwitch::toggle() {
    if (write_) write_(!on());
    show(on());
}

void MenuSwitch::show(bool on) {
    if (track_) track_->setColor(on ? onColor_ : offColor_);
    // Recorded before the knob check, so a switch without a knob does not redraw every frame after
    // a change of direction.
    shownMirrored_ = mirrored();
    if (!knob_) return;
    // On sits right and off left; mirrored, on sits left and off right.
    const bool atRight = on != shownMirrored_;
    const float end = atRight ? 1.0f : 0.0f;
    knob_->setAnchorMin({end, 0.5f});
    knob_->setAnchorMax({end, 0.5f});
    knob_->setPivot({end, 0.5f});
    // Anchor and pivot share one end, so an inset of 8 means -8 at the right and 8 at the left,
    // both inward.
    knob_->setPosition({atRight ? -knobInset_ : knobInset_, 0});
}
