// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Gains are summed in fixed point so that the running sum never drifts over hours.
constexpr int kGainBits = 40;
constexpr double kGainOne = static_cast<double>(std::int64_t{1} << kGainBits);
// Below this distance from 1 (0.0001 dB) the recovering gain is 1, so that a
// limiter comes to an exact rest about two seconds after a loud moment.
constexpr double kSnap = 1e-5;

// Windowed sinc: half its width past the last tap, so the outer taps are not zero.
double oversamplingTap(double t) {
    constexpr double kHalfWidth = Limiter::kTaps / 2 + 0.5;
    const double sinc = t == 0 ? 1.0 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
    return sinc * 0.5 * (1 + std::cos(std::numbers::pi * t / kHalfWidth));
}

double fromDb(float db) {
    return std::pow(10.0, static_cast<double>(db) / 20.0);
}

}  // namespace

Limiter::Limiter(const LimiterDef& def)
    : channels_(static_cast<std::size_t>(std::max(def.channels, 1))),
      history_(2 * kTaps * channels_, 0.0f),
      threshold_(fromDb(def.thresholdDb)),
      ceiling_(std::max(fromDb(def.ceilingDb), threshold_)),
      release_(1.0 - std::exp(-1.0 / (std::max(def.releaseSeconds, 1e-4) * def.rate))),
      window_(std::max<std::size_t>(
          2, static_cast<std::size_t>(std::lround(def.lookAheadSeconds * def.rate)))),
      minima_(window_),
      gains_(window_, std::int64_t{1} << kGainBits),
      gainSum_(fullGainSum()),
      delay_((window_ - 1 + kPeakLag) * channels_, 0.0f) {
    // Tap i weighs frame i of the history; the point sits between frames
    // kTaps / 2 - 1 and kTaps / 2. Each phase passes a constant unchanged.
    for (int p = 0; p < 3; ++p) {
        const double at = kTaps / 2 - 1 + (p + 1) / 4.0;
        double sum = 0;
        for (std::size_t i = 0; i < kTaps; ++i) sum += phases_[p][i] = oversamplingTap(at - i);
        for (double& tap : phases_[p]) tap /= sum;
    }
}

double Limiter::truePeak() const {
    double peak = 0;
    for (std::size_t c = 0; c < channels_; ++c) {
        const float* frames = &history_[c * 2 * kTaps + historyAt_];
        peak = std::max(peak, std::abs(static_cast<double>(frames[kTaps / 2])));
        for (const auto& taps : phases_) {
            double point = 0;
            for (std::size_t i = 0; i < kTaps; ++i) point += taps[i] * frames[i];
            peak = std::max(peak, std::abs(point));
        }
    }
    return peak;
}

std::int64_t Limiter::fullGainSum() const {
    return static_cast<std::int64_t>(window_) << kGainBits;
}

double Limiter::neededGain(double peak) const {
    if (peak <= threshold_) return 1.0;
    const double room = ceiling_ - threshold_;
    if (room <= 0) return threshold_ / peak;
    return (threshold_ + room * std::tanh((peak - threshold_) / room)) / peak;
}

// Why no true peak reaches the ceiling: a frame's need is known kPeakLag frames
// after it arrived, and it leaves the delay line window_ − 1 frames after that.
// Every held gain of the last window_ needs is at most the smallest need of a
// window that contains the leaving frame's, so their mean, the gain applied to
// it, is at most its own need. (Between two frames the gain moves by a tiny
// step, which a headroom of half a decibel under any meter's ceiling covers.)
void Limiter::process(std::span<float> samples) {
    for (std::size_t at = 0; at + channels_ <= samples.size(); at += channels_, ++frame_) {
        float* in = &samples[at];
        bool quiet = true;
        for (std::size_t c = 0; c < channels_; ++c) {
            quiet = quiet && in[c] == 0;
            float* ring = &history_[c * 2 * kTaps];
            ring[historyAt_] = ring[historyAt_ + kTaps] = in[c];
        }
        historyAt_ = (historyAt_ + 1) % kTaps;
        quietFrames_ = quiet ? quietFrames_ + 1 : 0;

        // A history of silence has no peak between its samples either.
        const double need = quietFrames_ >= kTaps ? 1.0 : neededGain(truePeak());
        if (minimaCount_ > 0 && minima_[minimaFirst_].frame + window_ <= frame_) {
            minimaFirst_ = (minimaFirst_ + 1) % window_;
            --minimaCount_;
        }
        const auto last = [&] { return (minimaFirst_ + minimaCount_ - 1) % window_; };
        while (minimaCount_ > 0 && minima_[last()].gain >= need) --minimaCount_;
        ++minimaCount_;
        minima_[last()] = {frame_, need};
        const double least = minima_[minimaFirst_].gain;

        held_ = std::min(least, held_ + (1.0 - held_) * release_);
        if (least == 1.0 && 1.0 - held_ < kSnap) held_ = 1.0;
        const auto fixed = static_cast<std::int64_t>(std::floor(held_ * kGainOne));
        gainSum_ += fixed - gains_[gainAt_];
        gains_[gainAt_] = fixed;
        gainAt_ = (gainAt_ + 1) % window_;
        const double gain = static_cast<double>(gainSum_) / (kGainOne * window_);

        float* delayed = &delay_[delayAt_];
        for (std::size_t c = 0; c < channels_; ++c) {
            const float out = static_cast<float>(delayed[c] * gain);
            delayed[c] = in[c];
            in[c] = out;
        }
        delayAt_ = (delayAt_ + channels_) % delay_.size();
    }
}

}  // namespace engine
