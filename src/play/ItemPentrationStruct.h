#pragma once
// One overlap record: a figure this one was placed overlapping and has not yet
// separated from.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class ItemPhysics;

struct ItemPentrationStruct {
    ItemPentrationStruct(engine::Vec2 _pentrationVelocity, ItemPhysics* _pentrationScript);

    engine::Vec2 pentrationVelocity;
    engine::GameObject* pentrationObj;  // the object of the other figure's solid collider
    ItemPhysics* pentrationScript;
    float timeStayColision;  // fixed-step clock when the record was made
};
