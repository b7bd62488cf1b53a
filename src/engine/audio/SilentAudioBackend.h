// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backend without a device: voices make no sound but keep time. A one-shot
// stops playing once its clip's length (over its pitch) of unscaled time has
// been advanced; loops play until stopped; the channel and crowd limits, the
// voice that gives way and the clips refused (none, or without frames) are the
// mixer's. Used headless, in tests, and when no
// device opens.

#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
public:
    const char* name() const override { return "silent"; }
    Voice play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, float volume) override;
    bool isPlaying(Voice voice) const override;
    float volumeOf(Voice voice) const override;
    void advance(float unscaledSeconds) override;

    // Voices playing now, oldest first.
    std::size_t playingCount() const { return voices_.size(); }

private:
    struct Playing {
        Voice voice;
        double length;
        double elapsed;
        float volume;
        bool loop;
        bool crowd;
    };
    // The voice's place in voices_, or voices_.size() when it is not playing.
    std::size_t indexOf(Voice voice) const;

    std::vector<Playing> voices_;  // start order
    Voice nextVoice_ = 1;
};

}  // namespace engine
