// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound files made by the tests themselves: WAV of any layout, and Ogg Vorbis
// through libvorbisenc (deterministic: fixed serial number and quality).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct WavLayout {
    int rate = 22050;
    int channels = 1;
    int bits = 16;
    std::uint16_t formatTag = 1;  // 1 PCM, 3 float, 0xFFFE extensible
    std::size_t frames = 0;
};

// Sample k (over all channels, interleaved) is sampleValue(k) in the layout's
// own encoding: a ramp that tests can predict.
std::vector<std::uint8_t> wavBytes(const WavLayout& layout);
// The 16-bit value sample k of wavBytes() decodes to.
std::int16_t expectedSample(const WavLayout& layout, std::size_t k);

// A 440 Hz tone; `comments` ("KEY=value") go into the stream's comment header.
std::vector<std::uint8_t> oggBytes(int rate, int channels, std::size_t frames,
                                   const std::vector<std::string>& comments = {});

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
