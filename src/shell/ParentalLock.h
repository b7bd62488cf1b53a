#pragma once
// The parental lock in front of what leads out of the toy (rating the app,
// other apps): the lock screen of the menu, which asks a sum of two small
// numbers and offers answer buttons. The component lives on the lock screen.
//
// A parent-facing button opens it for an action: a fresh question is drawn and
// the screen comes to the front. An answer counts only while the lock screen
// is in front and a drawn question waits for it, and it uses that question up;
// a right one performs the action. Any answer that counts, and the screen's
// Back, close the lock: the action and the question are forgotten, and the
// menu goes back to the screen before it.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiText.h"

class MenuNavigation;

// What a right answer does.
enum class LockedAction : std::int32_t { None = 0, Rate = 1, Other = 2 };

struct ParentalLockDef {
    MenuNavigation* navigation = nullptr;  // the menu that the lock screen belongs to
    engine::UiText* question = nullptr;    // where the sum is shown; none: no question is drawn
};

class ParentalLock : public engine::Component {
public:
    explicit ParentalLock(ParentalLockDef def);

    LockedAction action() const { return action_; }
    void setActionRate() { action_ = LockedAction::Rate; }
    void setActionOther() { action_ = LockedAction::Other; }

    // Draws a sum from 3 to 9 and its first addend from 1 to the sum less one,
    // shows "a+b=" (no spaces) and logs "lock: question a+b=". Nothing without
    // a question text: no question then waits.
    void drawQuestion();
    int firstAddend() const { return first_; }
    int secondAddend() const { return second_; }
    // A drawn question waits for its answer.
    bool questionPending() const { return pending_; }
    // The lock screen is the menu's front screen.
    bool inFront() const;

    // Sets the action, draws a question and brings the lock screen to the front.
    void open(LockedAction action);
    // The answer button showing `value` was pressed: see the header.
    void answer(int value);
    // Forgets the action and the question and, while the lock is in front, goes back.
    void close();

private:
    void perform(LockedAction action);

    engine::Ref<MenuNavigation> navigation_;
    engine::Ref<engine::UiText> question_;
    int first_ = 0;
    int second_ = 0;
    bool pending_ = false;
    LockedAction action_ = LockedAction::None;
};
