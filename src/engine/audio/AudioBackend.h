// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the voices of audio sources sound: the audio device, a recording of a
// headless run (both through the one Mixer), or a silent stand-in that keeps the
// same clock so that clip ends come at the same moments headless. A voice is one
// clip playing on one channel; it is named by an id that stays unique for the
// backend's life (0 is no voice).

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

// How one voice sounds.
struct VoiceParams {
    float volume = 1;  // 0..1
    bool loop = false;
    // Where it stands, -1 (left) to 1 (right), panned at equal power; 0 leaves
    // both sides at the clip's own level.
    float pan = 0;
    // Playback speed and pitch together: 2 is an octave up and half as long.
    float pitch = 1;
    // One of the short effects of which at most kCrowdVoices sound at once.
    bool crowd = false;
};

class AudioBackend {
public:
    using Voice = std::uint64_t;
    // Voices that can sound at once; when all are busy the oldest one-shot gives
    // way (the oldest loop when every voice loops).
    static constexpr int kChannels = 64;
    // Crowd voices that sound at once; a new one beyond that takes the place of
    // the one with the least left to hear (its volume times the share of its
    // clip still to play), which glides out over a few milliseconds.
    static constexpr int kCrowdVoices = 6;

    virtual ~AudioBackend() = default;

    virtual const char* name() const = 0;

    // Starts `clip` from its beginning as `params` say.
    // Returns 0 when the clip cannot be played (none, or without frames).
    virtual Voice play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) = 0;
    // Stopping a voice that has ended does nothing.
    virtual void stop(Voice voice) = 0;
    virtual void setVolume(Voice voice, float volume) = 0;
    // A one-shot plays until its clip's length (over its pitch) has passed; a loop until stopped.
    virtual bool isPlaying(Voice voice) const = 0;
    // The volume (0..1) the voice sounds at as the backend applies it; 0 when it
    // is not playing.
    virtual float volumeOf(Voice voice) const = 0;

    // Once per frame with the frame's unscaled time in seconds.
    virtual void advance(float unscaledSeconds) = 0;
};

}  // namespace engine
