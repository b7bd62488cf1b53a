/*
 * Decodes an Ogg Vorbis file held in memory through stb_vorbis and copies the samples into a
 * Decoded. stb_vorbis allocates the sample buffer with malloc, and decodeOgg has to free it on
 * every path after the call.
 */
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/audio/Decoders.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine::audio_detail {

bool looksLikeOgg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

std::optional<Decoded> decodeOgg(std::span<const std::uint8_t> bytes, std::string& error) {
    // stb_vorbis takes the length as an int, so larger input is refused before the cast.
    if (!looksLikeOgg(bytes) || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "not an Ogg stream";
        return std::nullopt;
    }
    int channels = 0;
    int rate = 0;
    short* output = nullptr;
    // Frames, trimmed to the stream's last granule position: the exact length.
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                &channels, &rate, &output);
    if (frames < 0 || !output) {
        // The buffer may be null here, which free accepts.
        std::free(output);
        error = "not a Vorbis stream or damaged";
        return std::nullopt;
    }
    if (channels < 1 || channels > kMaxChannels || rate <= 0) {
        std::free(output);
        error = "bad channel count or rate";
        return std::nullopt;
    }
    Decoded out;
    out.sampleRate = rate;
    out.channels = channels;
    // The frame count is per channel: 1000 stereo frames are 2000 samples. Both factors are
    // widened first so that the product cannot overflow an int.
    out.samples.assign(
        output, output + static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    std::free(output);
    return out;
}

}  // namespace engine::audio_detail
