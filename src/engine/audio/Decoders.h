// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to engine/audio: the file decoders behind AudioClip::decode.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::audio_detail {

struct Decoded {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
    std::optional<AudioClip::Loop> loop;
};

constexpr int kMaxChannels = 8;

bool looksLikeWav(std::span<const std::uint8_t> bytes);
bool looksLikeOgg(std::span<const std::uint8_t> bytes);

// Nothing when the bytes do not decode; `error` then says why.
std::optional<Decoded> decodeWav(std::span<const std::uint8_t> bytes, std::string& error);
std::optional<Decoded> decodeOgg(std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine::audio_detail
