// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace soundgen {
namespace {

constexpr double kWindowSeconds = 0.4;
constexpr double kBlockStepSeconds = 0.1;
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;
constexpr double kSilence = -std::numeric_limits<double>::infinity();

double lufsOf(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10.0 * std::log10(meanSquare) : kSilence;
}

// The analogue prototypes of the two stages, mapped to `rate` by the bilinear
// transform; at 48 kHz they give the coefficients BS.1770 tabulates.
KWeighting::Biquad shelfAt(int rate) {
    const double f0 = 1681.974450955533;
    const double gainDb = 3.999843853973347;
    const double q = 0.7071752369554196;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gainDb / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {.b = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0,
                  (vh - vb * k / q + k * k) / a0},
            .a = {2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0}};
}

KWeighting::Biquad highPassAt(int rate) {
    const double f0 = 38.13547087602444;
    const double q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * f0 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {.b = {1.0, -2.0, 1.0}, .a = {2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0}};
}

// Direct form II transposed.
double run(const KWeighting::Biquad& f, std::array<double, 2>& state, double x) {
    const double y = f.b[0] * x + state[0];
    state[0] = f.b[1] * x - f.a[0] * y + state[1];
    state[1] = f.b[2] * x - f.a[1] * y;
    return y;
}

// Running sums of the K-weighted squares: sums[i] is the energy of the first i samples.
std::vector<double> cumulativeEnergy(const Sound& sound, std::size_t padding) {
    KWeighting k(sound.rate);
    std::vector<double> sums(sound.samples.size() + padding + 1, 0.0);
    for (std::size_t i = 0; i + 1 < sums.size(); ++i) {
        const double y = k.process(i < sound.samples.size() ? sound.samples[i] : 0.0);
        sums[i + 1] = sums[i] + y * y;
    }
    return sums;
}

}  // namespace

KWeighting::KWeighting(int rate) : shelf_(shelfAt(rate)), highPass_(highPassAt(rate)) {}

double KWeighting::process(double x) {
    return run(highPass_, highPassState_, run(shelf_, shelfState_, x));
}

double loudestWindowLufs(const Sound& sound) {
    const auto window = static_cast<std::size_t>(std::lround(kWindowSeconds * sound.rate));
    // Silence before the sound adds nothing to a window's energy, so windows
    // reaching before the start are the ones starting at 0 cut short; the
    // filter's ring after the end is kept by running it into the padding.
    const std::vector<double> sums = cumulativeEnergy(sound, window);
    double loudest = 0;
    for (std::size_t end = 1; end < sums.size(); ++end)
        loudest = std::max(loudest, sums[end] - sums[end > window ? end - window : 0]);
    return lufsOf(loudest / static_cast<double>(window));
}

double integratedLufs(const Sound& sound) {
    const auto window = static_cast<std::size_t>(std::lround(kWindowSeconds * sound.rate));
    const auto step = static_cast<std::size_t>(std::lround(kBlockStepSeconds * sound.rate));
    const std::vector<double> sums = cumulativeEnergy(sound, 0);
    std::vector<double> blocks;
    for (std::size_t start = 0; start + window < sums.size(); start += step)
        blocks.push_back((sums[start + window] - sums[start]) / static_cast<double>(window));
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        std::size_t count = 0;
        for (const double z : blocks)
            if (lufsOf(z) > gate) sum += z, ++count;
        return count > 0 ? sum / static_cast<double>(count) : 0.0;
    };
    const double ungated = gatedMean(kAbsoluteGate);
    if (ungated <= 0) return kSilence;
    return lufsOf(gatedMean(lufsOf(ungated) + kRelativeGate));
}

}  // namespace soundgen
