#pragma once
// Removes its effect object when the game is paused (time scale 0).

#include "engine/core/Component.h"

class EfectAutoDelete : public engine::Component {
public:
    void update() override;
};
