// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Filters: a two-pole state-variable filter (trapezoidal form: stable at every
// cutoff, so the cutoff may move every sample), a one-pole lowpass for gentle
// darkening, and a feedback echo.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace soundgen {

class StateVariableFilter {
public:
    enum class Mode { Lowpass, Bandpass, Highpass };
    // q 0.5..10: 0.707 is flat, higher rings at the cutoff.
    StateVariableFilter(Mode mode, double q) : mode_(mode), k_(1.0 / q) {}

    float process(float x, double cutoffHz, int rate) {
        if (cutoffHz != cutoff_ || rate != rate_) {
            cutoff_ = cutoffHz;
            rate_ = rate;
            const double g =
                std::tan(std::numbers::pi * std::clamp(cutoffHz, 10.0, rate * 0.45) / rate);
            a1_ = 1.0 / (1.0 + g * (g + k_));
            a2_ = g * a1_;
            a3_ = g * a2_;
        }
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (mode_) {
            case Mode::Lowpass:
                return static_cast<float>(v2);
            case Mode::Bandpass:
                return static_cast<float>(v1 * k_);  // unity gain at the cutoff
            case Mode::Highpass:
                break;
        }
        return static_cast<float>(x - k_ * v1 - v2);
    }

private:
    Mode mode_;
    double k_;
    double ic1_ = 0;
    double ic2_ = 0;
    double cutoff_ = -1;  // the coefficients below are for this cutoff and rate
    int rate_ = 0;
    double a1_ = 0, a2_ = 0, a3_ = 0;
};

class OnePoleLowpass {
public:
    OnePoleLowpass(double cutoffHz, int rate)
        : a_(std::exp(-2.0 * std::numbers::pi * cutoffHz / rate)) {}
    float process(float x) {
        y_ = (1.0 - a_) * x + a_ * y_;
        return static_cast<float>(y_);
    }

private:
    double a_;
    double y_ = 0;
};

// A feedback echo: the input plus `wet` × repeats every `seconds`, each
// repeat `feedback` times the one before.
class Echo {
public:
    Echo(double seconds, float feedback, float wet, int rate)
        : line_(static_cast<std::size_t>(std::max(1.0, seconds * rate)), 0.0f),
          feedback_(feedback),
          wet_(wet) {}
    float process(float x) {
        const float delayed = line_[at_];
        line_[at_] = x + feedback_ * delayed;
        if (++at_ == line_.size()) at_ = 0;
        return x + wet_ * delayed;
    }

private:
    std::vector<float> line_;
    std::size_t at_ = 0;
    float feedback_;
    float wet_;
};

}  // namespace soundgen
