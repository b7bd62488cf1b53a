// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app's sound as SDL's disk audio driver writes it: raw 16-bit
// little-endian samples, channels interleaved, at the device rate.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// The first channel of the recording, from `byteOffset` (a frame boundary) to
// the end written so far.
std::vector<std::int16_t> readRecordedChannel(const std::filesystem::path& file,
                                              std::uintmax_t byteOffset, int channels);

struct ClipMatch {
    std::size_t frame = 0;   // where the clip starts in the recording
    double correlation = 0;  // normalised: 1 for the clip at any volume, ~0 for other sound
};

// The best alignment of `clip` with the first sound in `recording`; nothing
// while the recording is silent or has not yet reached the clip's end there.
std::optional<ClipMatch> matchClipAtFirstSound(const std::vector<std::int16_t>& recording,
                                               const std::vector<std::int16_t>& clip);
