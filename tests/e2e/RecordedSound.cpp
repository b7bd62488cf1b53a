// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/RecordedSound.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

namespace {

// A sound starts at its first sample above this share of its loudest one.
constexpr double kOnsetShare = 0.05;
// How far either way of the two first sounds laid together the clip is looked
// for: the onsets agree to a few samples, so a few milliseconds suffice.
constexpr std::size_t kClipSearchFrames = 512;

std::optional<std::size_t> onset(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Silence has to leave here: its threshold would be 0, and the very first sample would pass
    // for a sound.
    if (peak == 0) return std::nullopt;
    // With a peak of 2000 the sound starts at the first sample of 100 or more, either side of
    // zero.
    const double threshold = peak * kOnsetShare;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (std::abs(static_cast<int>(samples[i])) >= threshold) return i;
    return std::nullopt;
}

}  // namespace

std::vector<std::int16_t> readRecordedChannel(const std::filesystem::path& file,
                                              std::uintmax_t byteOffset, int channels) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(byteOffset));
    std::vector<std::int16_t> samples;
    // One frame holds two bytes for each channel, four for stereo. Only the first two are used,
    // low byte first: 0x34, 0x12 gives 0x1234. A frame not fully written yet makes the read fail
    // and is left out.
    std::vector<unsigned char> frame(2 * static_cast<std::size_t>(channels));
    while (
        in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size())))
        samples.push_back(static_cast<std::int16_t>(frame[0] | (frame[1] << 8)));
    return samples;
}

std::optional<ClipMatch> matchClipAtFirstSound(const std::vector<std::int16_t>& recording,
                                               const std::vector<std::int16_t>& clip) {
    const auto recordingOnset = onset(recording);
    const auto clipOnset = onset(clip);
    if (!recordingOnset || !clipOnset) return std::nullopt;
    // With onsets at 5000 in the recording and 200 in the clip, the clip should start at 4800, and
    // starts from 4288 to 5312 are tried. The sizes are unsigned, so both subtractions stop at 0
    // instead of wrapping around.
    const std::size_t aligned = *recordingOnset > *clipOnset ? *recordingOnset - *clipOnset : 0;
    const std::size_t first = aligned > kClipSearchFrames ? aligned - kClipSearchFrames : 0;
    const std::size_t last = aligned + kClipSearchFrames;
    // Even the last start must leave room for the whole clip, which keeps recording[start + i]
    // inside the data.
    if (last + clip.size() > recording.size()) return std::nullopt;

    double clipEnergy = 0;
    for (std::int16_t c : clip) clipEnergy += static_cast<double>(c) * c;
    ClipMatch best;
    for (std::size_t start = first; start <= last; ++start) {
        double product = 0, energy = 0;
        for (std::size_t i = 0; i < clip.size(); ++i) {
            const double r = recording[start + i];
            product += r * clip[i];
            energy += r * r;
        }
        // Dividing by both energies takes the volume out: at half volume the product is 0.5 E and
        // the root of 0.25 E * E is 0.5 E, giving 1. A silent stretch has no energy and counts as
        // 0.
        const double correlation = energy > 0 ? product / std::sqrt(energy * clipEnergy) : 0;
        // Of equal matches the earliest stays. If none is above 0, the result keeps frame 0 and
        // correlation 0.
        if (correlation > best.correlation) best = {start, correlation};
    }
    return best;
}
