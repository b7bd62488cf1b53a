// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The master stage's limiter: one gain for all channels that rides under the
// mix so that its true peak does not reach the ceiling. The true peak is read
// as a meter of broadcast loudness reads it: between the samples too, from the
// signal four times oversampled (so that a converter's reconstruction does not
// overshoot where the samples stay under). Peaks above the threshold are bent
// softly towards the ceiling (a knee, not a wall), so a single loud sound loses
// a fraction of a decibel and a pile of sounds is held under the ceiling. The
// signal is delayed by the look-ahead, so the gain has finished falling when a
// peak arrives and falls as a ramp rather than a step; it recovers over the
// release time. Deterministic: the result does not depend on how the signal
// is cut into blocks.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct LimiterDef {
    int rate = 44100;
    int channels = 2;
    float thresholdDb = -6.0f;  // where the knee begins; quieter samples pass unchanged
    float ceilingDb = -1.5f;    // the output's true peak does not reach it
    double lookAheadSeconds = 0.005;
    double releaseSeconds = 0.15;  // time constant of the gain's recovery
};

class Limiter {
public:
    explicit Limiter(const LimiterDef& def);

    // Limits interleaved frames in place; the output lags the input by latencyFrames().
    // O(frames), with no allocation.
    void process(std::span<float> samples);
    std::size_t latencyFrames() const { return delay_.size() / channels_; }
    // Silence is in its delay line and its gain is back at 1: processing more
    // silence would change nothing and put out silence.
    bool atRest() const {
        return quietFrames_ >= latencyFrames() + kTaps && gainSum_ == fullGainSum();
    }

    // Frames of the interpolation filter that finds the peaks between samples,
    // and how many frames after a frame's arrival its true peak is known.
    static constexpr std::size_t kTaps = 12;
    static constexpr std::size_t kPeakLag = kTaps / 2 - 1;

private:
    // The largest magnitude of the frame kPeakLag frames before the newest in
    // history_, and of the three points oversampling puts between it and the
    // frame before.
    double truePeak() const;
    // The gain a frame with this peak needs to come out at the knee's level.
    double neededGain(double peak) const;
    std::int64_t fullGainSum() const;

    struct Need {
        std::uint64_t frame;
        double gain;
    };

    std::size_t channels_;
    // The oversampling filter's taps for the points 1/4, 2/4 and 3/4 of the way
    // from one frame to the next.
    double phases_[3][kTaps];
    // Each channel's last kTaps input samples, oldest first, from historyAt_ of
    // that channel's 2 × kTaps places: every sample is written twice, kTaps
    // apart, so that the newest kTaps always lie in a row.
    std::vector<float> history_;
    std::size_t historyAt_ = 0;
    double threshold_;
    double ceiling_;
    double release_;  // share of the way back to 1 the gain recovers per frame
    std::size_t window_;
    std::uint64_t frame_ = 0;
    // The window's smallest needs, ascending in frame and in gain: a ring of
    // window_ places, [minimaFirst_, minimaFirst_ + minimaCount_).
    std::vector<Need> minima_;
    std::size_t minimaFirst_ = 0;
    std::size_t minimaCount_ = 0;
    double held_ = 1.0;                // the gain after release, before smoothing
    std::vector<std::int64_t> gains_;  // the last `window_` held gains, in fixed point
    std::size_t gainAt_ = 0;
    std::int64_t gainSum_;
    std::vector<float> delay_;  // the last latencyFrames() input frames
    std::size_t delayAt_ = 0;
    std::size_t quietFrames_ = 0;  // input frames of exact silence in a row
};

}  // namespace engine
