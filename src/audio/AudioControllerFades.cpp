// The fades of listed entries: volume tweens on this object, named by the
// entry's resource path, that end their entry through OnPlayComplete.

#include <exception>

#include "audio/AudioController.h"
#include "common/FadeTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"

void AudioController::StopFadeByName(const std::string& name) {
    try {
        engine::Tween::stopByName(name);
    } catch (const std::exception& e) {
        engine::Log::debug("Could not stop the fade " + name + ": " + e.what());
    }
}

void AudioController::FadeLoopAudio(AUDIO_TYPE audioType, FADE_TYPE fadeType, float time) {
    for (const Entry& e : listPlaySound) {
        if (!e->isLoop || e->selfAudioType != audioType) continue;
        engine::AudioSource* source = e->audioSource.get();
        if (!source) continue;
        StopFadeByName(e->audioPath);
        const float target = fadeType == FADE_TYPE::fadeOut ? 0.0f : e->volume;
        engine::Tween::volumeTo(gameObject(), *source, target,
                                {.time = time, .ignoreTimeScale = true, .name = e->audioPath});
    }
}

void AudioController::FadeAudioByType(AUDIO_TYPE audioType, VOICE_TYPE voiceType,
                                      SOUND_TYPE soundType, MUSIC_TYPE musicType,
                                      FADE_TYPE fadeType, float time, float delay) {
    if (time == -1) time = kTimeCameraFade;
    auto matches = [&](const PlaySoundClass& e) {
        return e.Matches(audioType, voiceType, soundType, musicType);
    };

    for (std::size_t i = listPlaySound.size(); i-- > 0;) {
        PlaySoundClass& e = *listPlaySound[i];
        engine::AudioSource* source = e.audioSource.get();
        if (!matches(e) || !source || !e.isAddToStack || e.timePlayBegin != -1) continue;
        source->stop();
        scene().destroy(*source);
        listPlaySound.erase(listPlaySound.begin() + static_cast<std::ptrdiff_t>(i));
    }

    for (const Entry& e : listPlaySound) {
        if (!matches(*e)) continue;
        engine::AudioSource* source = e->audioSource.get();
        if (!source) continue;
        e->startFadeOut = true;
        StopFadeByName(e->audioPath);
        engine::TweenParams params{
            .time = time, .delay = delay, .ignoreTimeScale = delay == 0, .name = e->audioPath};
        if (fadeType == FADE_TYPE::fadeOut) {
            params.onComplete = [this, ref = e->audioSource] { OnPlayComplete(ref.get()); };
            engine::Tween::volumeTo(gameObject(), *source, 0, params);
        } else {
            engine::Tween::volumeTo(gameObject(), *source, e->volume, params);
        }
    }
}

void AudioController::FadeAudioByType(VOICE_TYPE voiceType, FADE_TYPE fadeType, float time,
                                      float delay) {
    FadeAudioByType(AUDIO_TYPE::voice, voiceType, SOUND_TYPE::NONE, MUSIC_TYPE::NONE, fadeType,
                    time, delay);
}
void AudioController::FadeAudioByType(SOUND_TYPE soundType, FADE_TYPE fadeType, float time,
                                      float delay) {
    FadeAudioByType(AUDIO_TYPE::sound, VOICE_TYPE::NONE, soundType, MUSIC_TYPE::NONE, fadeType,
                    time, delay);
}
void AudioController::FadeAudioByType(MUSIC_TYPE musicType, FADE_TYPE fadeType, float time,
                                      float delay) {
    FadeAudioByType(AUDIO_TYPE::music, VOICE_TYPE::NONE, SOUND_TYPE::NONE, musicType, fadeType,
                    time, delay);
}

void AudioController::FadeOutAll() {
    cancelInvoke("FadeOutAll");
    for (std::size_t i = listPlaySound.size(); i-- > 0;) {
        PlaySoundClass& e = *listPlaySound[i];
        engine::AudioSource* source = e.audioSource.get();
        if (!source || !e.isAddToStack || e.timePlayBegin != -1) continue;
        scene().destroy(*source);
        listPlaySound.erase(listPlaySound.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const Entry& e : listPlaySound) {
        engine::AudioSource* source = e->audioSource.get();
        if (!source) continue;
        engine::Tween::volumeTo(
            gameObject(), *source, 0,
            {.time = kTimeCameraFade,
             .ignoreTimeScale = true,
             .onComplete = [this, ref = e->audioSource] { OnPlayComplete(ref.get()); }});
    }
}

void AudioController::FadeOutAll(float delay) {
    invoke("FadeOutAll", delay, [this] { FadeOutAll(); });
}
