// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The parental gate in front of the whole parents' area: the lock screen of
// the menu. It asks the sum of two numbers from 2 to 9 written in words in
// the app's language ("What is seven plus six?"); the answer, from 10 to
// 18, is typed digit by digit on ten keys whose places are shuffled for every
// question, and OK gives it. A grown-up reads and answers in a few seconds. A
// child who cannot read taps at random: three presses must each be the right
// one in a row, any press beside the keys, OK and Back is a wrong answer that
// also leads back out of the gate, and after every wrong answer the keys rest for a pause that
// doubles with each wrong answer in a row (GateCooldown keeps it across the menu's rebuilds) before
// a new question comes.
//
// open() brings the lock to the front and asks a fresh question (a pause
// under way goes on). A press counts only while the lock is in front, a
// question waits and no pause runs. OK with the answer typed makes way for
// the guarded screen, so that its Back leads to the screen before the lock;
// OK with anything else, a third digit or a press beside the keys begins the
// pause with the note shown. close() (the lock's Back) goes back. Each
// question is logged as "lock: question a+b=", and then the digit at each
// place of the keys, in the order the places were given, as "lock: keys
// 7150394862".

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "config/Message.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "shell/GateCooldown.h"

class MenuNavigation;

struct ParentalLockDef {
    MenuNavigation* navigation = nullptr;    // the menu that the lock screen belongs to
    engine::GameObject* guarded = nullptr;   // the screen a right answer opens
    engine::UiText* question = nullptr;      // none: no question is asked
    engine::UiText* entry = nullptr;         // the digits typed so far
    engine::UiText* note = nullptr;          // shown during a pause
    std::array<engine::UiRect*, 10> keys{};  // by digit; their places are shuffled
    // Said in the app's language when shown; "{0}" and "{1}" stand for the two numbers in words.
    Message questionText{};
    Message noteText{};
};

class ParentalLock : public engine::Component, public engine::PointerHandler {
public:
    static constexpr std::size_t kAnswerDigits = 2;

    explicit ParentalLock(ParentalLockDef def);

    // Draws the two numbers, shows the question, empties the entry and
    // shuffles the keys; nothing without a question text.
    void drawQuestion();
    int firstAddend() const { return first_; }
    int secondAddend() const { return second_; }
    int answer() const { return first_ + second_; }
    bool questionPending() const { return pending_; }
    const std::string& typed() const { return typed_; }
    // Seconds left of the pause after a wrong answer; 0 when none runs. The
    // pause runs on the real clock, the lock screen shown or not.
    float pauseLeft() const;
    // The lock screen is the menu's front screen.
    bool inFront() const;

    void open();
    // The key of `digit` was pressed: see the header.
    void press(int digit);
    void confirm();
    // A press on the lock screen beside its keys, OK and Back: a wrong answer
    // when one would count, and in any case the way back out.
    void strayPress();
    void onPointerDown(const engine::PointerEvent&) override { strayPress(); }
    // Leaves the lock, while it is in front, for the screen before it.
    void close();

    void start() override;
    void update() override;

private:
    bool counts() const;
    void wrongAnswer();
    // The keys rest and the note says why.
    void wrongAnswerShown();
    GateCooldown& cooldown();
    // After a pause: the keys come back and a new question is asked.
    void endPause();
    void showEntry();
    void shuffleKeys();

    engine::Ref<MenuNavigation> navigation_;
    engine::Ref<engine::GameObject> guarded_;
    engine::Ref<engine::UiText> question_, entry_, note_;
    std::array<engine::Ref<engine::UiRect>, 10> keys_;
    std::vector<engine::Vec2> places_;  // where the keys stood as built
    Message questionText_, noteText_;
    int first_ = 0;
    int second_ = 0;
    bool pending_ = false;
    std::string typed_;
    bool pausing_ = false;
};
