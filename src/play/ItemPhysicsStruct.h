#pragma once
// One roster entry of the play scene: a figure and its hit distance from the
// current touch (0: the touch lies on it; −1 when the entry is made).

class ItemPhysics;

struct ItemPhysicsStruct {
    explicit ItemPhysicsStruct(ItemPhysics* _item) : item(_item) {}

    ItemPhysics* Item() const { return item; }
    float TouchDist() const { return touchDist; }
    void TouchDist(float value) { touchDist = value; }

    ItemPhysics* item;
    float touchDist = -1;
};
