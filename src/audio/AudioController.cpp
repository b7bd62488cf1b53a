#include "audio/AudioController.h"

#include <algorithm>

#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "shell/ConfigMain.h"

void AudioController::ResetForNewRun() {
    isCanPlaySfx = true;
    isCanPlayVoice = true;
}

void AudioController::awake() {
    instance = this;
}

void AudioController::onDestroy() {
    if (instance == this) instance = nullptr;
}

// --- requests -------------------------------------------------------------

float AudioController::PlaySoundEffect(SOUND_TYPE type) {
    return PlaySoundEffect(type, 1.0f, 0.0f, false, false);
}
float AudioController::PlaySoundEffect(bool isLoop, SOUND_TYPE type) {
    return PlaySoundEffect(type, 1.0f, 0.0f, false, isLoop);
}
float AudioController::PlaySoundEffect(SOUND_TYPE type, bool isAddToStack) {
    return PlaySoundEffect(type, 1.0f, 0.0f, isAddToStack, false);
}
float AudioController::PlaySoundEffect(SOUND_TYPE type, bool isAddToStack, float delay) {
    return PlaySoundEffect(type, 1.0f, delay, isAddToStack, false);
}
float AudioController::PlaySoundEffect(SOUND_TYPE type, float delay) {
    return PlaySoundEffect(type, 1.0f, delay, false, false);
}
float AudioController::PlaySoundEffect(SOUND_TYPE type, float delay, float volume) {
    return PlaySoundEffect(type, volume, delay, false, false);
}
float AudioController::PlaySoundEffect(SOUND_TYPE type, float delay, bool isLoop) {
    return PlaySoundEffect(type, 1.0f, delay, false, isLoop);
}
float AudioController::PlaySoundEffect(float volume, SOUND_TYPE type) {
    return PlaySoundEffect(type, volume, 0.0f, false, false);
}

float AudioController::PlaySoundEffect(SOUND_TYPE type, float volume, float delay,
                                       bool isAddToStack, bool isLoop) {
    return Play("Sounds/Effects/" + SoundDefines::GetSoundStrByType(type), volume, delay,
                isAddToStack, AUDIO_TYPE::sound, type, VOICE_TYPE::NONE, MUSIC_TYPE::NONE, isLoop);
}

float AudioController::PlayVoice(VOICE_TYPE type) {
    return PlayVoice(type, 1.0f, 0.0f, false);
}
float AudioController::PlayVoice(VOICE_TYPE type, bool isAddToStack) {
    return PlayVoice(type, 1.0f, 0.0f, isAddToStack);
}
float AudioController::PlayVoice(VOICE_TYPE type, bool isAddToStack, float delay) {
    return PlayVoice(type, 1.0f, delay, isAddToStack);
}
float AudioController::PlayVoice(VOICE_TYPE type, float delay) {
    return PlayVoice(type, 1.0f, delay, false);
}
float AudioController::PlayVoice(float volume, VOICE_TYPE type) {
    return PlayVoice(type, volume, 0.0f, false);
}

float AudioController::PlayVoice(VOICE_TYPE type, float volume, float delay, bool isAddToStack) {
    return Play(VoiceDefines::GetVoicePath(type), volume, delay, isAddToStack, AUDIO_TYPE::voice,
                SOUND_TYPE::NONE, type, MUSIC_TYPE::NONE, false);
}

void AudioController::PlayMusic(MUSIC_TYPE type) {
    PlayMusic(type, 1.0f);
}

void AudioController::PlayMusic(MUSIC_TYPE type, float volume) {
    Play("Sounds/Music/" + MusicDefine::GetMusicStrByType(type), volume, 0, false,
         AUDIO_TYPE::music, SOUND_TYPE::NONE, VOICE_TYPE::NONE, type, true);
}

float AudioController::Play(const std::string& resourceStr, float volume, float delay,
                            bool isAddToStack, AUDIO_TYPE audioType, SOUND_TYPE soundType,
                            VOICE_TYPE voiceType, MUSIC_TYPE musicType, bool isLoop) {
    switch (audioType) {
        case AUDIO_TYPE::voice:
            if (!ConfigMain::IsPlayVoice() || !isCanPlayVoice) return 0;
            break;
        case AUDIO_TYPE::music:
            if (!ConfigMain::IsPlayMusic()) return 0;
            break;
        case AUDIO_TYPE::sound:
            if (!ConfigMain::IsPlaySfx() || !isCanPlaySfx) return 0;
            break;
        case AUDIO_TYPE::none:
            return 0;
    }

    // The audio service logs a clip that does not load, once, with the reason.
    auto clip = scene().service<engine::AudioService>().loadClip(resourceStr);
    if (!clip) return 0;

    if (volume == 1.0f) {
        if (audioType == AUDIO_TYPE::voice) volume = VoiceDefines::GetVolume();
        if (audioType == AUDIO_TYPE::music) volume = MusicDefine::GetVolume(musicType);
        if (audioType == AUDIO_TYPE::sound) volume = SoundDefines::GetVolume(soundType);
    }

    auto entry = std::make_shared<PlaySoundClass>();
    entry->audioPath = resourceStr;
    engine::AudioSource& source = gameObject().addComponent<engine::AudioSource>();
    source.setVolume(volume);
    source.setClip(clip);
    source.setLoop(isLoop);
    entry->audioSource = source;
    entry->delay = delay;
    entry->volume = volume;
    entry->isLoop = isLoop;
    entry->isAddToStack = isAddToStack;
    entry->selfAudioType = audioType;
    entry->timeAdded = engine::Time::fixedTime();
    entry->selfSoundType = soundType;
    entry->selfVoiceType = voiceType;
    entry->selfMusicType = musicType;

    if (audioType == AUDIO_TYPE::voice && !isAddToStack)
        FadeAudioByType(AUDIO_TYPE::voice, VOICE_TYPE::ALL, SOUND_TYPE::NONE, MUSIC_TYPE::NONE,
                        FADE_TYPE::fadeOut, -1, 0);
    if (audioType == AUDIO_TYPE::music) source.setPlayOnEnable(true);

    listPlaySound.push_back(entry);

    const float w = GetTimeToPlay(*entry);
    if (w != 0) return w + clip->length() + entry->delay;
    StartPlayback(entry);
    return clip->length();
}

// --- playback -------------------------------------------------------------

float AudioController::RemainingTime(const PlaySoundClass& x) const {
    const float now = engine::Time::fixedTime();
    const float begin = x.timePlayBegin == -1 ? now : x.timePlayBegin;
    return begin + x.ClipLength() - now;
}

float AudioController::GetTimeToPlay(const PlaySoundClass& sound) const {
    if (!sound.isAddToStack) return 0;
    float w = 0;
    for (const Entry& x : listPlaySound)
        if (x->selfAudioType == sound.selfAudioType && !x->isAddToStack && !x->startFadeOut)
            w = std::max(w, RemainingTime(*x));
    for (const Entry& x : listPlaySound) {
        if (x.get() == &sound) break;
        if (x->isAddToStack && !x->startFadeOut) w += RemainingTime(*x);
    }
    return w;
}

void AudioController::StartPlayback(const Entry& entry) {
    entry->isStartRequested = true;
    startRoutine(PlaySoundWithDelay(entry->delay, entry,
                                    [this](engine::AudioSource* s) { OnPlayComplete(s); }));
}

engine::Routine AudioController::PlaySoundWithDelay(float delay, Entry sounToPlay,
                                                    AudioCallback callback) {
    const float deadline = engine::Time::realtimeSinceStartup() + delay;
    co_await engine::nextFrame();
    while (engine::Time::realtimeSinceStartup() < deadline) co_await engine::nextFrame();
    PlaySoundWithCallback(sounToPlay, std::move(callback));
}

void AudioController::PlaySoundWithCallback(const Entry& sounToPlay, AudioCallback callback) {
    engine::AudioSource* source = sounToPlay->audioSource.get();
    if (!source) return;
    if (sounToPlay->isLoop) {
        source->setLoop(true);
        source->play();
        return;
    }
    source->setLoop(false);
    source->play();
    sounToPlay->timePlayBegin = engine::Time::fixedTime();
    startRoutine(
        DelayedCallback(sounToPlay->audioSource, sounToPlay->ClipLength(), std::move(callback)));
}

engine::Routine AudioController::DelayedCallback(engine::Ref<engine::AudioSource> source,
                                                 float time, AudioCallback callback) {
    const float deadline = engine::Time::realtimeSinceStartup() + time;
    while (engine::Time::realtimeSinceStartup() < deadline) co_await engine::nextFrame();
    if (callback) callback(source.get());
}

void AudioController::DestroySource(PlaySoundClass& entry) {
    if (engine::AudioSource* s = entry.audioSource.get()) scene().destroy(*s);
}

void AudioController::OnPlayComplete(engine::AudioSource* audioSource) {
    AUDIO_TYPE channel = AUDIO_TYPE::none;
    for (auto it = listPlaySound.begin(); it != listPlaySound.end();) {
        PlaySoundClass& e = **it;
        if (!e.audioSource) {
            it = listPlaySound.erase(it);
            continue;
        }
        if (audioSource && e.audioSource.get() == audioSource) {
            channel = e.selfAudioType;
            DestroySource(e);
            listPlaySound.erase(it);
            break;
        }
        ++it;
    }
    PlayNext(channel);
}

void AudioController::PlayNext(AUDIO_TYPE audioType) {
    for (const Entry& e : listPlaySound) {
        if (e->selfAudioType != audioType || !e->isAddToStack) continue;
        // An entry already starting or sounding is left alone: starting it again would
        // play it twice. It starts the next one when it completes.
        if (!e->isStartRequested && GetTimeToPlay(*e) == 0) StartPlayback(e);
        return;
    }
}

// --- queries --------------------------------------------------------------

bool AudioController::IsVoicePlayNow() const {
    return IsVoicePlayNow(VOICE_TYPE::ALL);
}

bool AudioController::IsVoicePlayNow(VOICE_TYPE type) const {
    return std::any_of(listPlaySound.begin(), listPlaySound.end(), [&](const Entry& e) {
        return e->Matches(AUDIO_TYPE::voice, type, SOUND_TYPE::NONE, MUSIC_TYPE::NONE);
    });
}

bool AudioController::IsMusicPlayNow() const {
    return IsMusicPlayNow(MUSIC_TYPE::ALL);
}

bool AudioController::IsMusicPlayNow(MUSIC_TYPE type) const {
    return std::any_of(listPlaySound.begin(), listPlaySound.end(), [&](const Entry& e) {
        return e->Matches(AUDIO_TYPE::music, VOICE_TYPE::NONE, SOUND_TYPE::NONE, type);
    });
}

PlaySoundClass* AudioController::GetSoundPlayClassNow(SOUND_TYPE type) const {
    PlaySoundClass* best = nullptr;
    for (const Entry& e : listPlaySound) {
        if (!e->Matches(AUDIO_TYPE::sound, VOICE_TYPE::NONE, type, MUSIC_TYPE::NONE)) continue;
        if (e->timePlayBegin == -1 || e->isLoop) continue;
        if (!best || e->timePlayBegin > best->timePlayBegin) best = e.get();
    }
    return best;
}

bool AudioController::IsSoundPlayNow() const {
    return GetSoundPlayClassNow(SOUND_TYPE::ALL) != nullptr;
}
bool AudioController::IsSoundPlayNow(SOUND_TYPE type) const {
    return GetSoundPlayClassNow(type) != nullptr;
}

float AudioController::GetSoundPlayEnd(SOUND_TYPE type) const {
    for (auto it = listPlaySound.rbegin(); it != listPlaySound.rend(); ++it) {
        const PlaySoundClass& e = **it;
        if (e.selfAudioType != AUDIO_TYPE::sound || e.selfSoundType != type) continue;
        const float start = e.timePlayBegin != -1 ? e.timePlayBegin : e.timeAdded + e.delay;
        return std::max(0.0f, start + e.ClipLength() - engine::Time::fixedTime());
    }
    return 0;
}

float AudioController::GetVoiceLength(VOICE_TYPE type) {
    if (!ConfigMain::IsPlayVoice()) return 0;
    auto clip = scene().service<engine::AudioService>().loadClip(VoiceDefines::GetVoicePath(type));
    return clip ? clip->length() : 0;
}

float AudioController::GetSoundLength(SOUND_TYPE type) {
    auto clip = scene().service<engine::AudioService>().loadClip(
        "Sounds/Effects/" + SoundDefines::GetSoundStrByType(type));
    return clip ? clip->length() : 0;
}

float AudioController::GetVoicesPlayEnd() const {
    float longest = 0, queued = 0;
    for (const Entry& e : listPlaySound) {
        if (e->selfAudioType != AUDIO_TYPE::voice || e->startFadeOut) continue;
        if (e->isAddToStack)
            queued += RemainingTime(*e);
        else
            longest = std::max(longest, RemainingTime(*e));
    }
    return std::max(0.0f, longest + queued);
}

// --- volume and permissions ----------------------------------------------

void AudioController::SetVolume(AUDIO_TYPE audioType, VOICE_TYPE voiceType, SOUND_TYPE soundType,
                                MUSIC_TYPE musicType, float volume) {
    for (const Entry& e : listPlaySound)
        if (engine::AudioSource* s = e->audioSource.get())
            if (e->Matches(audioType, voiceType, soundType, musicType)) s->setVolume(volume);
}

void AudioController::SetVolume(VOICE_TYPE voiceType, float volume) {
    SetVolume(AUDIO_TYPE::voice, voiceType, SOUND_TYPE::NONE, MUSIC_TYPE::NONE, volume);
}
void AudioController::SetVolume(SOUND_TYPE soundType, float volume) {
    SetVolume(AUDIO_TYPE::sound, VOICE_TYPE::NONE, soundType, MUSIC_TYPE::NONE, volume);
}
void AudioController::SetVolume(MUSIC_TYPE musicType, float volume) {
    SetVolume(AUDIO_TYPE::music, VOICE_TYPE::NONE, SOUND_TYPE::NONE, musicType, volume);
}

void AudioController::RunNowOrLater(float delay, const char* name,
                                    void (AudioController::*operation)()) {
    if (delay == 0) {
        cancelInvoke(name);
        (this->*operation)();
        return;
    }
    invoke(name, delay, [this, operation] { (this->*operation)(); });
}

void AudioController::SetVoiceAllow(bool flag, float delay) {
    RunNowOrLater(delay, flag ? "AllowVoice" : "DenyVoice",
                  flag ? &AudioController::AllowVoice : &AudioController::DenyVoice);
}

void AudioController::SetSxfAllow(bool flag, float delay) {
    RunNowOrLater(delay, flag ? "AllowSfx" : "DenySfx",
                  flag ? &AudioController::AllowSfx : &AudioController::DenySfx);
}
