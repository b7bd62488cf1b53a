// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ParentalLock.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "shell/MenuNavigation.h"
#include "shell/NumberWords.h"
#include "shell/SceneText.h"

namespace {

// Addends from 2 to 9 whose sum has two digits.
constexpr int kSmallestAddend = 2;
constexpr int kLargestAddend = 9;
constexpr int kSmallestSum = 10;
// The pause after a wrong answer, doubled for each further one in a row up to the longest.
constexpr float kFirstPause = 3;
constexpr float kLongestPause = 60;
// Keys resting through a pause are drawn this faint.
constexpr float kRestingKeyOpacity = 0.35f;

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// replaced again and the loop ends.
void replaceAll(std::string& text, std::string_view from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

ParentalLock::ParentalLock(ParentalLockDef def)
    : navigation_(def.navigation),
      guarded_(def.guarded),
      question_(def.question),
      entry_(def.entry),
      note_(def.note),
      questionText_(def.questionText),
      noteText_(def.noteText) {
    for (std::size_t digit = 0; digit < keys_.size(); ++digit) {
        keys_[digit] = engine::Ref<engine::UiRect>(def.keys[digit]);
        // A missing key adds no place, so places_ can be shorter than ten and its indexes are not
        // digits.
        if (def.keys[digit]) places_.push_back(def.keys[digit]->position());
    }
}

void ParentalLock::drawQuestion() {
    // Without a question text pending_ is left as it was, which is false in a new lock, so no
    // press counts.
    if (!question_) return;
    first_ = engine::Random::range(kSmallestAddend, kLargestAddend + 1);
    // The first addend limits the second so that the sum has two digits: after 2 only 8 or 9 can
    // follow, after 9 anything from 2 to 9. The upper bound of range() is exclusive, hence the +
    // 1.
    second_ =
        engine::Random::range(std::max(kSmallestAddend, kSmallestSum - first_), kLargestAddend + 1);
    pending_ = true;
    typed_.clear();
    std::string text = sceneText(scene(), questionText_);
    replaceAll(text, "{0}", sceneText(scene(), numberInWords(first_)));
    replaceAll(text, "{1}", sceneText(scene(), numberInWords(second_)));
    question_->setText(text);
    showEntry();
    engine::Log::debug("lock: question " + std::to_string(first_) + "+" + std::to_string(second_) +
                       "=");
    shuffleKeys();
}

bool ParentalLock::inFront() const {
    return navigation_ && navigation_->front() == &gameObject();
}

GateCooldown& ParentalLock::cooldown() {
    // The record belongs to the scene and is added when first needed; pauseLeft() only looks it up
    // and takes a missing one as no pause.
    if (auto* kept = scene().findService<GateCooldown>()) return *kept;
    return scene().addService<GateCooldown>();
}

float ParentalLock::pauseLeft() const {
    const auto* kept = scene().findService<GateCooldown>();
    if (!kept) return 0;
    // The times are subtracted as doubles and only the short remainder becomes a float, so a long
    // running time costs no precision.
    return static_cast<float>(std::max(0.0, kept->pauseEnds - scene().clocks().realtime));
}

void ParentalLock::start() {
    if (note_) note_->setText("");
    // A gate rebuilt while the pause of an earlier one runs rests until it ends.
    if (pauseLeft() > 0) wrongAnswerShown();
}

void ParentalLock::open() {
    // Three cases: a running pause withdraws the question and goes on, a pause that ran out before
    // update() noticed is ended here, which also asks a new question, and otherwise a question is
    // drawn at once.
    if (pauseLeft() > 0) {
        pending_ = false;
        if (!pausing_) wrongAnswerShown();
    } else if (pausing_) {
        endPause();
    } else {
        drawQuestion();
    }
    if (navigation_) navigation_->goToMenu(&gameObject());
}

bool ParentalLock::counts() const {
    return pending_ && !pausing_ && inFront();
}

void ParentalLock::press(int digit) {
    if (!counts() || digit < 0 || digit > 9) return;
    // With "13" typed, one more digit is a wrong answer whichever it is, so the entry cannot grow
    // past two digits.
    if (typed_.size() == kAnswerDigits) {
        wrongAnswer();
        return;
    }
    typed_ += static_cast<char>('0' + digit);
    showEntry();
}

void ParentalLock::confirm() {
    if (!counts()) return;
    // Compared as text: an empty or one-digit entry can't match, since the sum is from 10 to 18.
    if (typed_ != std::to_string(answer())) {
        wrongAnswer();
        return;
    }
    pending_ = false;
    cooldown().wrongInRow = 0;
    engine::Log::debug("lock: passed");
    // navigation_ needs no check here, because counts() has already required it through inFront().
    // The lock is left before the guarded screen is opened, so it does not stay on the way back.
    navigation_->goBack();
    navigation_->goToMenu(guarded_.get());
}

void ParentalLock::strayPress() {
    // The wrong answer must come before close(): once the lock is no longer in front, counts() is
    // false and no pause would begin.
    if (counts()) wrongAnswer();
    // A child who wandered in is taken back out to the big Play button.
    close();
}

void ParentalLock::close() {
    if (inFront()) navigation_->goBack();
}

void ParentalLock::wrongAnswer() {
    GateCooldown& kept = cooldown();
    // The count before this answer sets the pause: 3, 6, 12, 24 and 48 seconds, then 60, as 96 is
    // cut to the longest. The shift stops at 8, so a long row of wrong answers can't overflow it.
    const float pause = std::min(
        kLongestPause, kFirstPause * static_cast<float>(1 << std::min(kept.wrongInRow, 8)));
    ++kept.wrongInRow;
    kept.pauseEnds = scene().clocks().realtime + pause;
    pending_ = false;
    wrongAnswerShown();
}

// Shows a pause without counting an answer, so start() and open() can use it for one already under
// way. The typed digits stay until drawQuestion() clears them.
void ParentalLock::wrongAnswerShown() {
    pausing_ = true;
    if (note_) note_->setText(sceneText(scene(), noteText_));
    for (const auto& key : keys_)
        if (key) key->setOpacity(kRestingKeyOpacity);
}

void ParentalLock::update() {
    if (pausing_ && pauseLeft() <= 0) endPause();
}

void ParentalLock::endPause() {
    pausing_ = false;
    if (note_) note_->setText("");
    for (const auto& key : keys_)
        if (key) key->setOpacity(1);
    drawQuestion();
}

void ParentalLock::showEntry() {
    if (!entry_) return;
    std::string shown;
    // Digits not yet typed appear as underscores: "_ _" when empty, "1 _" after a 1.
    for (std::size_t i = 0; i < kAnswerDigits; ++i) {
        if (i > 0) shown += ' ';
        shown += i < typed_.size() ? typed_[i] : '_';
    }
    entry_->setText(shown);
}

void ParentalLock::shuffleKeys() {
    // A copy is shuffled, so places_ keeps the built order that the log below relies on.
    std::vector<engine::Vec2> places = places_;
    // Fisher–Yates on the engine's generator, so a seed replays the same keypad.
    for (std::size_t i = places.size(); i > 1; --i)
        std::swap(places[i - 1],
                  places[static_cast<std::size_t>(engine::Random::range(0, static_cast<int>(i)))]);
    std::size_t next = 0;
    for (const auto& key : keys_)
        if (key) key->setPosition(places[next++]);
    // Which digit stands at each place, in the order built, for scripts that tap by place.
    std::string order;
    for (const engine::Vec2 place : places_)
        for (std::size_t digit = 0; digit < keys_.size(); ++digit)
            if (keys_[digit] && keys_[digit]->position() == place)
                order += static_cast<char>('0' + digit);
    engine::Log::debug("lock: keys " + order);
}
