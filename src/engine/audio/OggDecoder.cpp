// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>
#include <climits>
#include <cstring>
#include <memory>
#include <string_view>

#include "engine/audio/Decoders.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine::audio_detail {
namespace {

// The number after `key=` in a Vorbis comment ("LOOPSTART=22050"); none for another comment.
std::optional<std::size_t> commentNumber(std::string_view comment, std::string_view key) {
    // The size test comes first so that reading the character after the key stays in range. The
    // key must match exactly, including its case.
    if (comment.size() <= key.size() || comment[key.size()] != '=' ||
        comment.substr(0, key.size()) != key)
        return std::nullopt;
    const std::string_view digits = comment.substr(key.size() + 1);
    std::size_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The digits must fill the whole value: "22050 ", "-1", an empty value and a number too large
    // for size_t all count as no number.
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The loop the comments mark (LOOPSTART and LOOPLENGTH, in frames), as the WAV
// sampler chunk marks it; AudioClip drops one that does not fit the samples.
std::optional<AudioClip::Loop> readLoop(stb_vorbis* vorbis) {
    const stb_vorbis_comment comments = stb_vorbis_get_comment(vorbis);
    std::optional<std::size_t> start, length;
    for (int i = 0; i < comments.comment_list_length; ++i) {
        const std::string_view comment = comments.comment_list[i];
        // A repeated comment replaces the earlier one, but a malformed repeat leaves the earlier
        // number standing.
        if (const auto n = commentNumber(comment, "LOOPSTART")) start = n;
        if (const auto n = commentNumber(comment, "LOOPLENGTH")) length = n;
    }
    // Both marks are needed. LOOPSTART=22050 with LOOPLENGTH=44100 gives a loop from 22050 to
    // 66150, the end being the first frame after it.
    if (!start || !length || *length == 0) return std::nullopt;
    return AudioClip::Loop{*start, *start + *length};
}

}  // namespace

bool looksLikeOgg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::optional<Decoded> decodeOgg(std::span<const std::uint8_t> bytes, std::string& error) {
    // The decoder takes the length as an int, so a larger buffer is refused before the cast below
    // could change its size.
    if (!looksLikeOgg(bytes) || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "not an Ogg stream";
        return std::nullopt;
    }
    int openError = 0;
    // The deleter closes the decoder on each of the returns below, including the failures.
    const std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> vorbis(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &openError, nullptr),
        &stb_vorbis_close);
    if (!vorbis) {
        error = "not a Vorbis stream or damaged";
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    const int channels = info.channels;
    // The channel count sizes the chunk buffer, and the rate must fit the int in Decoded. A rate
    // of 0 would also give a mixer voice a step of 0, which never advances.
    if (channels < 1 || channels > kMaxChannels || info.sample_rate == 0 ||
        info.sample_rate > static_cast<unsigned>(INT_MAX)) {
        error = "bad channel count or rate";
        return std::nullopt;
    }
    Decoded out;
    out.sampleRate = static_cast<int>(info.sample_rate);
    out.channels = channels;
    out.loop = readLoop(vorbis.get());
    // Decoded in pieces up to the stream's last granule position: the exact length.
    constexpr int kChunkFrames = 4096;
    std::vector<short> chunk(static_cast<std::size_t>(kChunkFrames * channels));
    for (;;) {
        // The buffer size is passed in shorts but the result counts frames per channel, hence the
        // multiplication when appending: a full stereo chunk is 4096 frames and 8192 samples.
        const int frames = stb_vorbis_get_samples_short_interleaved(
            vorbis.get(), channels, chunk.data(), static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        out.samples.insert(out.samples.end(), chunk.begin(),
                           chunk.begin() + static_cast<long>(frames) * channels);
    }
    // Headers can open correctly with no audio behind them; that is reported as a failure rather
    // than returned as an empty clip.
    if (out.samples.empty()) {
        error = "not a Vorbis stream or damaged";
        return std::nullopt;
    }
    return out;
}

}  // namespace engine::audio_detail
