// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one mixing law of everything that is heard: the device of the window and
// the recording of a headless run. Voices are resampled to the output rate (at
// their pitch), panned and summed in float at their volumes; the sum is raised
// by the master gain and passes the limiter (which leaves a single sound at its
// level) and leaves as 16-bit stereo. Volume changes and stops glide over a few milliseconds
// instead of stepping, so neither clicks. At most AudioBackend::kChannels voices sound; a new one
// beyond that takes the place of the oldest one-shot, or of the oldest loop when all of them loop.
// Crowd voices are held to kCrowdVoices the same way.
//
// Not thread-safe: a backend that renders on the device's thread holds its
// lock around every call.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Limiter.h"

namespace engine {

class Mixer {
public:
    static constexpr int kRate = 44100;
    static constexpr int kOutputChannels = 2;
    // The clips are made with headroom for their volumes and for piling up
    // (effects at −26 LUFS in their loudest 400 ms, music at −18.5 LUFS); this
    // brings what is heard to about −20 LUFS in the menu and in play.
    static constexpr float kMasterGain = 2.0f;

    Mixer();

    // The same contracts as AudioBackend's. A one-shot sounds until the mix has
    // been rendered past its last frame.
    AudioBackend::Voice play(const std::shared_ptr<const AudioClip>& clip,
                             const VoiceParams& params);
    void stop(AudioBackend::Voice voice);
    void setVolume(AudioBackend::Voice voice, float volume);
    bool isPlaying(AudioBackend::Voice voice) const;
    float volumeOf(AudioBackend::Voice voice) const;

    // Mixes the next out.size() / 2 frames, left and right interleaved. Costs
    // about the voices times the frames; silence after silence costs nothing.
    void render(std::span<std::int16_t> out);

private:
    struct Playing {
        AudioBackend::Voice voice;
        std::shared_ptr<const AudioClip> clip;
        std::uint64_t position;  // in clip frames, 32 bits of fraction
        std::uint64_t step;      // clip frames per output frame, the same fixed point
        float volume;            // where the gain is going
        float gain;              // what it is at now
        float left, right;       // the pan's gains
        bool loop;
        bool crowd;
        bool stopping;  // gliding to silence; no longer a voice anyone can name
        bool ended;
    };

    Playing* find(AudioBackend::Voice voice);
    const Playing* find(AudioBackend::Voice voice) const;
    // Glides out the crowd voice with the least left to hear.
    void makeRoomInCrowd();
    // Adds the voice into the first `frames` frames of mix_; false once a
    // one-shot has ended or a stop has reached silence.
    bool mixVoice(Playing& p, std::size_t frames);

    std::vector<Playing> voices_;  // start order
    AudioBackend::Voice nextVoice_ = 1;
    std::vector<float> mix_;
    Limiter limiter_;
};

}  // namespace engine
