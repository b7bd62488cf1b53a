#pragma once
// The play field's background: the main camera's clear colour, chosen from a
// table and changed with a short cross-fade. Accepted requests switch between
// colour 3 and a random other colour, with the BACK sound.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class BgColorController : public engine::Component {
public:
    static inline BgColorController* instance = nullptr;

    std::vector<engine::Color> list_Color;

    int CurrentColor() const { return currentColor; }
    void CurrentColor(int value) {
        currentColor = value;
        ChangeColor(value);
    }
    bool IsChangeColorAccept() const { return isChangeColorAccept; }
    void IsChangeColorAccept(bool value) { isChangeColorAccept = value; }

    // A request for a new colour; honoured while accepted and the game runs.
    void SetRndColor();
    // Fades to entry colorId (entry 0 for an index outside the table).
    void ChangeColor(int colorId);
    void OnColorUpdate(engine::Color c);

    void awake() override { instance = this; }
    void start() override { SetRndColor(); }
    void onDestroy() override;

private:
    int currentColor = -1;
    bool isChangeColorAccept = true;
};
