#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Gains are summed in fixed point so that the running sum never drifts over hours.
constexpr int kGainBits = 40;
constexpr double kGainOne = static_cast<double>(std::int64_t{1} << kGainBits);
// Below this distance from 1 (0.0001 dB) the recovering gain is 1, so that a
// limiter comes to an exact rest about two seconds after a loud moment.
constexpr double kSnap = 1e-5;

double fromDb(float db) {
    return std::pow(10.0, static_cast<double>(db) / 20.0);
}

}  // namespace

Limiter::Limiter(const LimiterDef& def)
    : channels_(static_cast<std::size_t>(std::max(def.channels, 1))),
      threshold_(fromDb(def.thresholdDb)),
      ceiling_(std::max(fromDb(def.ceilingDb), threshold_)),
      release_(1.0 - std::exp(-1.0 / (std::max(def.releaseSeconds, 1e-4) * def.rate))),
      window_(std::max<std::size_t>(
          2, static_cast<std::size_t>(std::lround(def.lookAheadSeconds * def.rate)))),
      minima_(window_),
      gains_(window_, std::int64_t{1} << kGainBits),
      gainSum_(fullGainSum()),
      delay_((window_ - 1) * channels_, 0.0f) {}

std::int64_t Limiter::fullGainSum() const {
    return static_cast<std::int64_t>(window_) << kGainBits;
}

double Limiter::neededGain(double peak) const {
    if (peak <= threshold_) return 1.0;
    const double room = ceiling_ - threshold_;
    if (room <= 0) return threshold_ / peak;
    return (threshold_ + room * std::tanh((peak - threshold_) / room)) / peak;
}

// Why no sample reaches the ceiling: a frame leaves the delay line window_ − 1
// frames after it entered. Every held gain of the last window_ frames is at most
// the smallest need of a window that contains the leaving frame, so their mean,
// the gain applied to it, is at most its own need.
void Limiter::process(std::span<float> samples) {
    for (std::size_t at = 0; at + channels_ <= samples.size(); at += channels_, ++frame_) {
        float* in = &samples[at];
        double peak = 0;
        for (std::size_t c = 0; c < channels_; ++c)
            peak = std::max(peak, static_cast<double>(std::abs(in[c])));
        quietFrames_ = peak == 0 ? quietFrames_ + 1 : 0;

        const double need = neededGain(peak);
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
