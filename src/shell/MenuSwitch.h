// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One of the parents' switches: its track and knob show whether the setting
// behind it is on (the knob at the right of a coloured track) or off (at the
// left of a grey one; the other way round while the app's language is written
// right to left). Before its first frame it shows the setting as stored;
// toggle() turns the setting over at once and shows the new state.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

struct MenuSwitchDef {
    engine::UiImage* track = nullptr;
    engine::UiRect* knob = nullptr;  // pinned inside the track, `knobInset` from its end
    float knobInset = 8;             // canvas units
    engine::Color onColor = engine::Color::white();
    engine::Color offColor = engine::Color::white();
    std::function<bool()> read{};          // the setting now
    std::function<void(bool on)> write{};  // stores the setting and makes it take effect
};

class MenuSwitch : public engine::Component {
public:
    explicit MenuSwitch(MenuSwitchDef def);

    // The setting now; off without a reader.
    bool on() const { return read_ && read_(); }
    // Writes the opposite of the setting and shows what it then reads.
    void toggle();
    // Moves the knob and colours the track for `on`.
    void show(bool on);

    void start() override;
    void update() override;

private:
    bool mirrored() const;

    engine::Ref<engine::UiImage> track_;
    engine::Ref<engine::UiRect> knob_;
    float knobInset_;
    engine::Color onColor_, offColor_;
    std::function<bool()> read_;
    std::function<void(bool)> write_;
    bool shownMirrored_ = false;
};
