// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth/BandEnergy.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace soundgen {
namespace {

// Measures which share of a sound's power lies in a frequency band. Overlapping frames are
// windowed and transformed in place, and their bins are summed over the whole sound before one
// division, so loud frames weigh more than quiet ones. The frame size must stay a power of two for
// fft.
constexpr std::size_t kFrame = 1024;

// In place, radix 2; the size is a power of two.
void fft(std::vector<std::complex<double>>& x) {
    const std::size_t n = x.size();
    // Here j counts in bit-reversed order: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping only
    // when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / len);
        for (std::size_t at = 0; at < n; at += len) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < len / 2; ++k, w *= step) {
                const std::complex<double> even = x[at + k], odd = x[at + k + len / 2] * w;
                x[at + k] = even + odd;
                x[at + k + len / 2] = even - odd;
            }
        }
    }
}

}  // namespace

double bandEnergyShare(const Sound& sound, double lowHz, double highHz) {
    double band = 0, total = 0;
    std::vector<std::complex<double>> frame(kFrame);
    for (std::size_t start = 0; start < sound.samples.size(); start += kFrame / 2) {
        for (std::size_t i = 0; i < kFrame; ++i) {
            const std::size_t at = start + i;
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kFrame);
            frame[i] = at < sound.samples.size() ? sound.samples[at] * hann : 0.0;
        }
        fft(frame);
        // Bin 0, the constant offset, is left out; for real input the upper half only mirrors the
        // lower.
        for (std::size_t k = 1; k < kFrame / 2; ++k) {
            const double hz = static_cast<double>(k) * sound.rate / kFrame;
            const double power = std::norm(frame[k]);
            total += power;
            // The upper limit is exclusive, so adjoining bands never share a bin.
            if (hz >= lowHz && hz < highHz) band += power;
        }
    }
    return total > 0 ? band / total : 0;
}

}  // namespace soundgen
