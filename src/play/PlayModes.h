// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play modes and everything the cycle, the controller and the autoplay know
// of each: one case per mode below. A mode's own code (what entering it
// prepares, what a touch does in it) is in PlayControllerActions.cpp, in
// switches the compiler checks for every mode.

#include <cstdint>
#include <iosfwd>

// In the order the cycle takes them; after the last the first begins again.
enum class PlayMode : std::int32_t {
    ChangeFigure,
    ChangePattern,
    SplitAll,
    RemoveFigure,
    AddFigure,
    Swallow,
    Face,
    FaceShake,
};

// How a child makes something happen in a mode: the autoplay and the tests play so.
enum class PlayedBy {
    TouchingAnyFigure,
    TouchingSplittableFigures,  // the smallest figures do not split
    TouchingCalmFigures,        // a laughing figure ignores touches
    TouchingEmptySpace,
    PushingFigures,  // arrow keys or tilt, so that the figures meet
};

struct PlayModeRules {
    const char* name = nullptr;  // in log lines
    // Actions counted until the next mode begins (−1: never by counting; 0:
    // skipped); the entry of a mode may set a limit anew.
    float limit = -1;
    bool backgroundAcceptsChanges = false;  // a touch on empty space changes its colour
    bool figuresSwallow = false;            // figures that meet swallow one another
    bool facesShown = true;
    // Otherwise a mode entered with no figure in play starts over with one, as
    // the field does at the start: no touch could end it.
    bool playsOnEmptyField = false;
    PlayedBy playedBy = PlayedBy::TouchingAnyFigure;
};

constexpr PlayModeRules playModeRules(PlayMode mode) {
    switch (mode) {
        case PlayMode::ChangeFigure:
            return {.name = "change_figure", .limit = 7, .backgroundAcceptsChanges = true};
        case PlayMode::ChangePattern:
            return {.name = "change_pattern",
                    .limit = 7,  // the entry's change counts as the first
                    .backgroundAcceptsChanges = true,
                    .facesShown = false};
        case PlayMode::SplitAll:
            return {.name = "total_disintegration",
                    .limit = -1,  // ends when nothing is left to split
                    .playedBy = PlayedBy::TouchingSplittableFigures};
        case PlayMode::RemoveFigure:
            return {.name = "remove_figure", .limit = -1};  // the entry sets it
        case PlayMode::AddFigure:
            return {.name = "add_figure",
                    .limit = -1,  // set by remove_figure's entry
                    .playsOnEmptyField = true,
                    .playedBy = PlayedBy::TouchingEmptySpace};
        case PlayMode::Swallow:
            return {.name = "absorb",
                    .limit = -1,  // ends with one figure left
                    .figuresSwallow = true,
                    .playedBy = PlayedBy::PushingFigures};
        case PlayMode::Face:
            return {.name = "face", .limit = 10};
        case PlayMode::FaceShake:
            return {.name = "face_shake", .limit = 5, .playedBy = PlayedBy::TouchingCalmFigures};
    }
    return {};  // past the last mode
}

// Counted from the rules, so that no array of the modes can be shorter than they are.
inline constexpr int kPlayModeCount = [] {
    int n = 0;
    while (playModeRules(static_cast<PlayMode>(n)).name) ++n;
    return n;
}();
inline constexpr PlayMode kFirstPlayMode = static_cast<PlayMode>(0);
inline constexpr PlayMode kLastPlayMode = static_cast<PlayMode>(kPlayModeCount - 1);

// The cycles are counted at the first mode's start, which must come round.
static_assert(playModeRules(kFirstPlayMode).limit != 0, "the first mode is never skipped");

inline const char* playModeName(PlayMode mode) {
    const char* name = playModeRules(mode).name;
    return name ? name : "?";
}

// Prints the mode's name (test failures too).
std::ostream& operator<<(std::ostream& out, PlayMode mode);
