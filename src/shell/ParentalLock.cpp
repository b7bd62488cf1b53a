#include "shell/ParentalLock.h"

#include <string>

#include "config/AppConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "shell/MenuNavigation.h"

namespace {

// Sums from 3 to 9: the random range's upper bound is exclusive.
constexpr int kSmallestSum = 3;
constexpr int kSumsBelow = 10;

}  // namespace

ParentalLock::ParentalLock(ParentalLockDef def)
    : navigation_(def.navigation), question_(def.question) {}

void ParentalLock::drawQuestion() {
    if (!question_) return;
    const int sum = engine::Random::range(kSmallestSum, kSumsBelow);
    first_ = engine::Random::range(1, sum);
    second_ = sum - first_;
    pending_ = true;
    const std::string text = std::to_string(first_) + "+" + std::to_string(second_) + "=";
    question_->setText(text);
    engine::Log::debug("lock: question " + text);
}

bool ParentalLock::inFront() const {
    return navigation_ && navigation_->front() == &gameObject();
}

void ParentalLock::open(LockedAction action) {
    action_ = action;
    drawQuestion();
    if (navigation_) navigation_->goToMenu(&gameObject());
}

void ParentalLock::answer(int value) {
    // A question not drawn (both addends 0) or already answered, or a lock
    // already on its way out, must not let a press through.
    if (!pending_ || !inFront()) return;
    pending_ = false;
    const LockedAction action = action_;
    if (value == first_ + second_) perform(action);
    close();
}

void ParentalLock::close() {
    action_ = LockedAction::None;
    pending_ = false;
    if (inFront()) navigation_->goBack();
}

void ParentalLock::perform(LockedAction action) {
    AppConfig* config = scene().findService<AppConfig>();
    if (!config) return;
    switch (action) {
        case LockedAction::Rate:
            config->rateApp();
            break;
        case LockedAction::Other:
            config->otherApp();
            break;
        case LockedAction::None:
            break;
    }
}
