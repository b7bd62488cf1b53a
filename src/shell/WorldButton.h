// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button drawn in the world (a sprite or mesh, not a UI control). It is a
// touchable item, so it finds out by itself whether a press begins and ends on
// it. While idle it may breathe: its width and height swing in opposite phase
// between two scales. A press grows it; the release shrinks it back to where
// the breathing stopped, and the breathing goes on from there. A press that
// begins on the enabled button and ends on it is a click.
//
// Handlers in the touchable item's own lists (onTouchDown() …) replace the
// button's behaviour for those reports: with one in onTouchUp(), no click.

#include "engine/core/Math.h"
#include "touch/HandlerList.h"
#include "touch/TouchableItem.h"

struct WorldButtonDef {
    bool breathes = false;         // start breathing before the first frame
    bool breathOnRealTime = true;  // the breathing ignores the game time scale
    float pressedScale = 1.15f;    // x and y scale a press grows to
    float growSeconds = 0.15f;     // a growth from scale 1 to pressedScale
    float breathHigh = 1;          // scales the breathing swings between
    float breathLow = 0.95f;
    float breathHalfSeconds = 1;  // each half of a breath
};

class WorldButton : public TouchableItem {
public:
    using ClickHandlers = HandlerList<engine::GameObject&>;

    explicit WorldButton(WorldButtonDef def = {});

    // Called with the button's object when a click completes.
    ClickHandlers& onClick() { return onClick_; }
    // A disabled button ignores new presses; one under way may still click.
    bool disabled() const { return disabled_; }
    void setDisabled(bool disabled) { disabled_ = disabled; }
    // A press began on the button and has not ended.
    bool pressed() const { return pressed_; }
    // The x and y scale a release returns to: where the breathing stands.
    engine::Vec2 restingScale() const { return resting_; }

    // Starts the breathing: the width falls while the height rises, then the reverse.
    void startBreathing();
    void start() override;
    // Stops the button's tweens: they call back into it.
    void onDestroy() override;

protected:
    void touchDown() override;
    void touchUp() override;
    void touchUpOutside() override;

private:
    enum class Axis { X, Y };
    void grow();
    void shrink();
    // One half of a breath on one axis; its end starts the other half.
    void breathe(Axis axis, bool falling);
    // How much of the way from scale 1 to the pressed scale `scale` stands:
    // 0 where the pressed scale is (nearly) 1, kept within what a press can take.
    float grownShare(float scale) const;

    WorldButtonDef def_;
    ClickHandlers onClick_;
    engine::Vec2 resting_{1, 1};
    bool pressed_ = false;
    bool disabled_ = false;
    bool growing_ = false;  // grown or growing, not yet shrinking
};
