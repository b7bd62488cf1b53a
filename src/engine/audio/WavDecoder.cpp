// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/audio/Decoders.h"

namespace engine::audio_detail {
namespace {

// Turns the bytes of a RIFF WAVE file into interleaved 16-bit samples with their rate, channel
// count and optional loop. decodeWav() walks the chunks once: readFormat() has to accept the fmt
// chunk before a data chunk is taken, and readLoop() reads the loop from a sampler chunk. The
// samples are then copied whole or converted one by one by toInt16(), which relies on the format
// checks made earlier.
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Built byte by byte, so neither the host's byte order nor the pointer's alignment matters: 0x44
// 0xAC gives 0xAC44, which is 44100.
std::uint16_t u16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t u32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    int blockAlign = 0;
};

std::int16_t toInt16(const std::uint8_t* p, const Format& f) {
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            return static_cast<std::int16_t>((p[0] - 128) * 256);
        case 16:
            return static_cast<std::int16_t>(u16(p));
        case 24:
            // Drops the lowest of the three bytes, without rounding.
            return static_cast<std::int16_t>(p[1] | (p[2] << 8));
        default:
            break;
    }
    if (f.tag == kFormatFloat) {
        float v;
        std::memcpy(&v, p, sizeof v);
        // Must come before the clamp, which lets NaN through to lround(); infinities become
        // silence too, not full scale.
        if (!std::isfinite(v)) v = 0;
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    }
    // Only 32-bit integer samples get here, since readFormat() refuses other widths; the upper two
    // bytes are kept.
    return static_cast<std::int16_t>(p[2] | (p[3] << 8));
}

bool readFormat(const std::uint8_t* p, std::uint32_t size, Format& f, std::string& error) {
    // The last field read below ends at byte 16.
    if (size < 16) {
        error = "fmt chunk too short";
        return false;
    }
    f.tag = u16(p);
    f.channels = u16(p + 2);
    f.sampleRate = static_cast<int>(u32(p + 4));
    f.blockAlign = u16(p + 12);
    f.bits = u16(p + 14);
    if (f.tag == kFormatExtensible) {
        if (size < 26) {
            error = "extensible fmt chunk too short";
            return false;
        }
        f.tag = u16(p + 24);  // first two bytes of the sub-format GUID
    }
    const bool integer =
        f.tag == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool floating = f.tag == kFormatFloat && f.bits == 32;
    if (!integer && !floating) {
        error = "unsupported sample format " + std::to_string(f.tag) + "/" +
                std::to_string(f.bits) + " bits";
        return false;
    }
    // A rate above the int range turns negative in the cast and is refused here. The block size
    // must match exactly (2 channels of 16 bits make 4), which also means decodeWav() never
    // divides by zero.
    if (f.channels < 1 || f.channels > kMaxChannels || f.sampleRate <= 0 ||
        f.blockAlign != f.channels * f.bits / 8) {
        error = "bad channel count, rate or block size";
        return false;
    }
    return true;
}

// The first loop of a sampler chunk: 36 bytes of header, then 24 bytes per loop
// (id, type, first frame, last frame included, fraction, play count).
std::optional<AudioClip::Loop> readLoop(const std::uint8_t* p, std::uint32_t size) {
    constexpr std::uint32_t kHeader = 36;
    constexpr std::uint32_t kLoop = 24;
    // The field at byte 28 is the number of loops; the size check covers the first loop, the only
    // one read.
    if (size < kHeader + kLoop || u32(p + 28) == 0) return std::nullopt;
    const std::uint8_t* first = p + kHeader;
    const std::uint32_t start = u32(first + 8);
    const std::uint32_t last = u32(first + 12);
    if (last < start) return std::nullopt;
    // The file's last frame is included, the loop's end is not: 100 to 199 becomes 100 and 200.
    // Widening before the addition keeps the largest 32-bit value from wrapping to 0 where size_t
    // is 64 bits.
    return AudioClip::Loop{start, std::size_t{last} + 1};
}

}  // namespace

bool looksLikeWav(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

std::optional<Decoded> decodeWav(std::span<const std::uint8_t> bytes, std::string& error) {
    if (!looksLikeWav(bytes)) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    Format format;
    bool haveFormat = false;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    std::optional<AudioClip::Loop> loop;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t size = u32(chunk + 4);
        // Cannot wrap below zero, because the loop condition leaves room for the 8 header bytes.
        const std::size_t available = bytes.size() - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > available || !readFormat(chunk + 8, size, format, error)) {
                if (error.empty()) error = "truncated fmt chunk";
                return std::nullopt;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0 && !haveData) {
            if (!haveFormat) {
                error = "data before fmt";
                return std::nullopt;
            }
            // A data chunk longer than the file (cut short, or written while
            // streaming) keeps the whole frames that are there.
            data = bytes.subspan(at + 8, std::min<std::size_t>(size, available));
            haveData = true;
        } else if (std::memcmp(chunk, "smpl", 4) == 0 && size <= available) {
            // A later sampler chunk replaces the loop of an earlier one, even with none.
            loop = readLoop(chunk + 8, size);
        }
        if (size > available) break;
        at += 8 + size + (size & 1u);  // chunks are padded to even sizes
    }
    if (!haveData) {
        error = haveFormat ? "no data chunk" : "no fmt chunk";
        return std::nullopt;
    }
    const auto block = static_cast<std::size_t>(format.blockAlign);
    // Integer division drops a partial last frame: 10 bytes in blocks of 4 make 2 frames.
    const std::size_t frames = data.size() / block;
    Decoded out;
    out.sampleRate = format.sampleRate;
    out.channels = format.channels;
    out.loop = loop;
    out.samples.resize(frames * static_cast<std::size_t>(format.channels));
    const std::size_t width = static_cast<std::size_t>(format.bits / 8);
    const std::uint8_t* p = data.data();
    // The file's bytes already have the layout of int16_t here, so one copy does; with no samples
    // the pointers may be null, which memcpy must not get.
    if (format.bits == 16 && std::endian::native == std::endian::little && !out.samples.empty()) {
        std::memcpy(out.samples.data(), p, out.samples.size() * sizeof(std::int16_t));
        return out;
    }
    for (std::size_t i = 0; i < out.samples.size(); ++i, p += width)
        out.samples[i] = toInt16(p, format);
    return out;
}

}  // namespace engine::audio_detail
