// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a volume tween acts on: anything with a volume 0..1 (an audio source).
// Implementers are components, so a tween can tell when its target is gone.

#include "engine/core/Component.h"

namespace engine {

class VolumeTarget : public Component {
public:
    virtual float volume() const = 0;
    virtual void setVolume(float volume) = 0;
};

}  // namespace engine
