// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/Screen.h"

namespace engine {
namespace {

// Holds the one window size that the whole process shares, 1280 by 720 until setSize is called,
// and derives the orientation from it at each request.
struct State {
    int width = 1280;
    int height = 720;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}

ScreenOrientation Screen::orientation() {
    return state().height > state().width ? ScreenOrientation::Portrait
                                          : ScreenOrientation::LandscapeLeft;
}

void Screen::setSize(int width, int height) {
    // Zero or negative sizes become 1, so that dividing by either side stays defined.
    state().width = width > 0 ? width : 1;
    state().height = height > 0 ? height : 1;
}

}  // namespace engine
