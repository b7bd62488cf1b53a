// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu at rest: after a while without input its breathing buttons ease
// into their own shape and hold it, so that nothing changes on the screen and
// the scene waits for input; the next touch, key, press or move of the pointer
// brings the breathing back at once.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"

struct MenuRestDef {
    std::vector<engine::Animator*> breathing;  // they read kMenuRestingParameter
    double restDelay = 5;                      // real seconds without input
};

class MenuRest : public engine::Component {
public:
    explicit MenuRest(const MenuRestDef& def);

    bool isResting() const { return resting_; }

    void start() override;
    void update() override;

private:
    bool noticeInput();
    void setResting(bool resting);

    std::vector<engine::Ref<engine::Animator>> breathing_;
    double restDelay_;
    double lastInputTime_ = 0;
    engine::Vec2 pointerAtLastInput_;
    bool resting_ = false;
};
