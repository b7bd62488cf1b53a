// SPDX-License-Identifier: GPL-3.0-or-later
#include "effects/RemoveWhenPaused.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

// A time scale of exactly 0 destroys the whole object; slow motion leaves it.
void RemoveWhenPaused::update() {
    if (engine::Time::timeScale() == 0) scene().destroy(gameObject());
}
