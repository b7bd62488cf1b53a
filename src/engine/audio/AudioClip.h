// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A decoded sound: 16-bit samples, channels interleaved, at the clip's own
// rate, with its exact length. Decoded from WAV (integer PCM of 8, 16, 24 or 32
// bits, or 32-bit float) or Ogg Vorbis, one to eight channels. A file may mark
// the part that repeats when the clip loops (a WAV's sampler chunk, an Ogg
// stream's LOOPSTART and LOOPLENGTH comments), so that a track can open with a
// fade-in that is heard only once.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Frames [start, end) that a looping play repeats after playing up to `end`.
    struct Loop {
        std::size_t start = 0;
        std::size_t end = 0;
    };

    // Without a loop, or with one that does not fit the samples, the whole clip repeats.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples,
              std::optional<Loop> loop = std::nullopt);

    // The clip at a resource path without extension ("Sounds/Effects/Circle_3"),
    // ".wav" before ".ogg". Null when there is no such file, it cannot be read
    // or it does not decode; `error` then says which. Reads and decodes on every
    // call; AudioService::loadClip keeps what it loaded and logs what did not load.
    static std::shared_ptr<const AudioClip> load(std::string_view path, std::string& error);
    // Decodes WAV or Ogg Vorbis bytes, told apart by their header. Null when they
    // are neither or are damaged; `error` then says why.
    static std::shared_ptr<const AudioClip> decode(std::span<const std::uint8_t> bytes,
                                                   std::string name, std::string& error);

    // The file name without folder and extension ("Circle_3").
    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Samples per channel.
    std::size_t frameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    // Seconds: frames / rate.
    float length() const {
        return static_cast<float>(static_cast<double>(frameCount()) / sampleRate_);
    }
    const std::vector<std::int16_t>& samples() const { return samples_; }
    const Loop& loop() const { return loop_; }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
    Loop loop_;
};

}  // namespace engine
