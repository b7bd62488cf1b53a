#pragma once
// One audio request, from its creation until its audio source is destroyed.

#include <cstdint>
#include <string>

#include "audio/MusicDefine.h"
#include "audio/SoundDefines.h"
#include "audio/VoiceDefines.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

enum class AUDIO_TYPE : std::int32_t { none = 0, voice = 1, music = 2, sound = 3 };

class PlaySoundClass {
public:
    std::string audioPath;  // also the name of the entry's fades
    engine::Ref<engine::AudioSource> audioSource;
    bool isAddToStack = false;
    AUDIO_TYPE selfAudioType = AUDIO_TYPE::none;
    float delay = 0;
    float volume = 0;
    bool isLoop = false;
    VOICE_TYPE selfVoiceType = VOICE_TYPE::NONE;
    SOUND_TYPE selfSoundType = SOUND_TYPE::NONE;
    MUSIC_TYPE selfMusicType = MUSIC_TYPE::NONE;
    bool startFadeOut = false;
    float timeAdded = -1;      // fixed-step clock
    float timePlayBegin = -1;  // fixed-step clock; -1 while waiting and for loops

    // The start routine runs for this entry: a second start would play it twice.
    bool isStartRequested = false;

    // Belongs to the channel and carries that channel's identifier (ALL matches every one).
    bool Matches(AUDIO_TYPE audioType, VOICE_TYPE voiceType, SOUND_TYPE soundType,
                 MUSIC_TYPE musicType) const {
        if (selfAudioType != audioType) return false;
        switch (audioType) {
            case AUDIO_TYPE::voice:
                return voiceType == VOICE_TYPE::ALL || selfVoiceType == voiceType;
            case AUDIO_TYPE::sound:
                return soundType == SOUND_TYPE::ALL || selfSoundType == soundType;
            case AUDIO_TYPE::music:
                return musicType == MUSIC_TYPE::ALL || selfMusicType == musicType;
            case AUDIO_TYPE::none:
                break;
        }
        return false;
    }

    // Seconds of the entry's clip; 0 once its source is gone.
    float ClipLength() const {
        const engine::AudioSource* s = audioSource.get();
        return s && s->clip() ? s->clip()->length() : 0.0f;
    }
};
