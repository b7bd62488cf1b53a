// SPDX-License-Identifier: GPL-3.0-or-later
// Every test program runs without a display or sound device unless the caller chose one.

#include <stdlib.h>

namespace {

const bool kEnvironmentSet = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
