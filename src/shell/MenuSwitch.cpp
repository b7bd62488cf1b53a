// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MenuSwitch.h"

#include <utility>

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

void MenuSwitch::toggle() {
    if (write_) write_(!on());
    show(on());
}

void MenuSwitch::show(bool on) {
    if (track_) track_->setColor(on ? onColor_ : offColor_);
    if (!knob_) return;
    const float end = on ? 1.0f : 0.0f;
    knob_->setAnchorMin({end, 0.5f});
    knob_->setAnchorMax({end, 0.5f});
    knob_->setPivot({end, 0.5f});
    knob_->setPosition({on ? -knobInset_ : knobInset_, 0});
}
