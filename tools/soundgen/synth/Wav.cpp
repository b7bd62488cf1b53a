/*
 * Writes the header, the samples and, for a sound with a loop start inside it, a closing sampler
 * chunk, in one forward pass. Chunk sizes come before their contents, so they are computed up
 * front and must match what is written later. Numbers go out low byte first whatever the host's
 * byte order.
 */
#include "synth/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {
namespace {

void put16(std::ofstream& out, std::uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// A sampler chunk with one loop: 36 bytes of header and 24 of loop.
constexpr std::uint32_t kSamplerSize = 60;

}  // namespace

bool writeWav(const std::filesystem::path& file, const Sound& sound) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * 2);
    // A loopStart of 0 needs no mark, since the whole sound repeats. The test also ensures there
    // are samples before size() - 1 is taken below.
    const bool marksLoop = sound.loopStart > 0 && sound.loopStart < sound.samples.size();
    const std::uint32_t samplerBytes = marksLoop ? 8 + kSamplerSize : 0;
    out.write("RIFF", 4);
    // Counts what follows this field: 36 bytes of headers plus the chunks' contents. 100 samples
    // give 236, or 304 with the sampler chunk.
    put32(out, 36 + dataBytes + samplerBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(sound.rate));
    put32(out, static_cast<std::uint32_t>(sound.rate * 2));
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (const float s : sound.samples) {
        // Clamping first keeps loud samples from wrapping around in 16 bits; -1 maps to -32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    if (marksLoop) {
        out.write("smpl", 4);
        put32(out, kSamplerSize);
        for (const std::uint32_t v :
             {0u, 0u, static_cast<std::uint32_t>(1'000'000'000 / sound.rate), 60u, 0u, 0u, 0u, 1u,
              0u})
            put32(out, v);  // maker, product, sample period (ns), unity note, …, one loop
        // The loop: id, forward, first sample, last sample (included), fraction, forever.
        for (const std::uint32_t v : {0u, 0u, static_cast<std::uint32_t>(sound.loopStart),
                                      static_cast<std::uint32_t>(sound.samples.size() - 1), 0u, 0u})
            put32(out, v);
    }
    return static_cast<bool>(out);
}

}  // namespace soundgen
