// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What makes a synthesised line friendly to a small child's ear: trimmed to
// the speech, a gentle low-pass that takes the edge off the hiss of s and sh
// (lowered until at most kSibilantShare of the energy lies between 4 and
// 8 kHz), its syllables evened out by a gentle compressor, and the loudness of
// the effects in play, so that a line sits in the mix as they do.

#include "synth/Sound.h"

namespace soundgen {

inline constexpr double kSibilantShare = 0.07;
inline constexpr double kSibilantLowHz = 4000;
inline constexpr double kSibilantHighHz = 8000;

Sound friendly(const Sound& spoken);

}  // namespace soundgen
