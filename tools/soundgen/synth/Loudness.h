// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loudness as ITU-R BS.1770 measures it: K-weighting (a high shelf that hears
// the upper mids as an ear does, then a high-pass below the bass), mean square
// over 400 ms windows, in LUFS. Mono: one channel of weight 1.

#include <array>

#include "synth/Sound.h"

namespace soundgen {

// The K-weighting filter at one sample rate: two biquads in a row.
class KWeighting {
public:
    struct Biquad {
        std::array<double, 3> b;  // numerator
        std::array<double, 2> a;  // denominator without its leading 1
    };
    explicit KWeighting(int rate);

    const Biquad& shelf() const { return shelf_; }
    const Biquad& highPass() const { return highPass_; }
    double process(double x);

private:
    Biquad shelf_;
    Biquad highPass_;
    std::array<double, 2> shelfState_{};
    std::array<double, 2> highPassState_{};
};

// The loudest 400 ms of the sound, the window sliding sample by sample and
// reaching past either end into silence (so a sound shorter than the window is
// measured whole). −infinity for silence. O(samples).
double loudestWindowLufs(const Sound& sound);
// Integrated loudness: 400 ms blocks every 100 ms, gated at −70 LUFS and then
// at 10 LU below the mean of the blocks that passed. −infinity for silence or a
// sound shorter than one block.
double integratedLufs(const Sound& sound);

}  // namespace soundgen
