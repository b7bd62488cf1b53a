/*
 * Counts actions against the current mode's limit and steps to the next mode when it is reached,
 * clearing every counter but no limit at each change.
 */
#include "play/ActionTypeStruct.h"

#include "effects/BgColorController.h"

namespace {

std::size_t Index(GAME_TYPE t) {
    return static_cast<std::size_t>(t);
}

}  // namespace

void ActionTypeStruct::CurrentGameType(GAME_TYPE value) {
    currentGameType = value;
    ClearActionCount();
}

void ActionTypeStruct::ClearActionCount() {
    for (engine::Vec2& c : countGameArr) c.x = 0;
}

void ActionTypeStruct::AddCurrentActionCount() {
    engine::Vec2& c = countGameArr[Index(currentGameType)];
    c.x += 1;
    // With a limit of 7 the seventh action ends the mode.
    if (c.y >= 0 && c.x >= c.y) SetNextGameType();
}

void ActionTypeStruct::SetNextGameType() {
    // At least one limit must differ from 0, or this loop never ends. After face_shake the step
    // reaches COUNT, which is no index, so it wraps before the limit is read.
    do {
        currentGameType = static_cast<GAME_TYPE>(static_cast<std::int32_t>(currentGameType) + 1);
        ClearActionCount();
        if (currentGameType == GAME_TYPE::COUNT) {
            currentGameType = GAME_TYPE::change_figure;
            ClearActionCount();
        }
    } while (countGameArr[Index(currentGameType)].y == 0);

    if (BgColorController::instance)
        BgColorController::instance->IsChangeColorAccept(
            currentGameType == GAME_TYPE::change_figure ||
            currentGameType == GAME_TYPE::change_pattern);
    if (OnActiontSructChangeGameType) OnActiontSructChangeGameType();
}

int ActionTypeStruct::GetCurrentActionCount() const {
    return static_cast<int>(countGameArr[Index(currentGameType)].x);
}
