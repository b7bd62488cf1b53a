// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One audio request, from its creation until its audio source is destroyed.

#include <cstdint>
#include <functional>
#include <string>

#include "audio/MusicCatalogue.h"
#include "audio/SoundCatalogue.h"
#include "audio/VoiceCatalogue.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

enum class AudioChannel : std::int32_t { None = 0, Voice = 1, Music = 2, Sound = 3 };

class SoundRequest {
public:
    std::string path;
    std::string fadeName;  // the entry's own, so that its fades stop no other entry's
    engine::Ref<engine::AudioSource> source;
    bool queued = false;
    AudioChannel channel = AudioChannel::None;
    float delay = 0;
    float volume = 0;
    bool loop = false;
    VoiceId voice = VoiceId::None;
    SoundId sound = SoundId::None;
    MusicId music = MusicId::None;
    bool fadingOut = false;
    float timeAdded = -1;    // fixed-step clock
    float timeStarted = -1;  // fixed-step clock; -1 while waiting and for loops

    // The start routine runs for this entry: a second start would play it twice.
    bool startRequested = false;
    // Called once the entry has ended and left the list.
    std::function<void()> onComplete;

    // Belongs to the channel and carries that channel's identifier (All matches every one).
    bool matches(AudioChannel wanted, VoiceId wantedVoice, SoundId wantedSound,
                 MusicId wantedMusic) const {
        if (channel != wanted) return false;
        switch (wanted) {
            case AudioChannel::Voice:
                return wantedVoice == VoiceId::All || voice == wantedVoice;
            case AudioChannel::Sound:
                return wantedSound == SoundId::All || sound == wantedSound;
            case AudioChannel::Music:
                return wantedMusic == MusicId::All || music == wantedMusic;
            case AudioChannel::None:
                break;
        }
        return false;
    }

    // Seconds of the entry's clip; 0 once its source is gone.
    float clipLength() const {
        const engine::AudioSource* s = source.get();
        return s && s->clip() ? s->clip()->length() : 0.0f;
    }
};
