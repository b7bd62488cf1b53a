// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Removes its effect object when the game is paused (time scale 0).

#include "engine/core/Component.h"

class RemoveWhenPaused : public engine::Component {
public:
    void update() override;
};
