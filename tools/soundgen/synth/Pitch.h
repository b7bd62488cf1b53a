// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pitches: MIDI note numbers (60 is middle C) to Hz, equal temperament at A4 = 440 Hz.

#include <cmath>

namespace soundgen {

inline double hz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

}  // namespace soundgen
