#include "audio/AudioController.h"

#include <algorithm>

#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "shell/AppConfig.h"

void AudioController::resetForNewRun() {
    canPlaySfx_ = true;
    canPlayVoice_ = true;
}

void AudioController::awake() {
    instance = this;
}

void AudioController::onDestroy() {
    if (instance == this) instance = nullptr;
}

// --- requests -------------------------------------------------------------

float AudioController::playSoundEffect(SoundId type) {
    return playSoundEffect(type, 1.0f, 0.0f, false, false);
}
float AudioController::playSoundEffect(bool loop, SoundId type) {
    return playSoundEffect(type, 1.0f, 0.0f, false, loop);
}
float AudioController::playSoundEffect(SoundId type, bool queued) {
    return playSoundEffect(type, 1.0f, 0.0f, queued, false);
}
float AudioController::playSoundEffect(SoundId type, bool queued, float delay) {
    return playSoundEffect(type, 1.0f, delay, queued, false);
}
float AudioController::playSoundEffect(SoundId type, float delay) {
    return playSoundEffect(type, 1.0f, delay, false, false);
}
float AudioController::playSoundEffect(SoundId type, float delay, float volume) {
    return playSoundEffect(type, volume, delay, false, false);
}
float AudioController::playSoundEffect(SoundId type, float delay, bool loop) {
    return playSoundEffect(type, 1.0f, delay, false, loop);
}
float AudioController::playSoundEffect(float volume, SoundId type) {
    return playSoundEffect(type, volume, 0.0f, false, false);
}

float AudioController::playSoundEffect(SoundId type, float volume, float delay, bool queued,
                                       bool loop) {
    return play("Sounds/Effects/" + SoundCatalogue::effectName(type), volume, delay, queued,
                AudioChannel::Sound, type, VoiceId::None, MusicId::None, loop);
}

float AudioController::playVoice(VoiceId type) {
    return playVoice(type, 1.0f, 0.0f, false);
}
float AudioController::playVoice(VoiceId type, bool queued) {
    return playVoice(type, 1.0f, 0.0f, queued);
}
float AudioController::playVoice(VoiceId type, bool queued, float delay) {
    return playVoice(type, 1.0f, delay, queued);
}
float AudioController::playVoice(VoiceId type, float delay) {
    return playVoice(type, 1.0f, delay, false);
}
float AudioController::playVoice(float volume, VoiceId type) {
    return playVoice(type, volume, 0.0f, false);
}

float AudioController::playVoice(VoiceId type, float volume, float delay, bool queued) {
    return play(VoiceCatalogue::voicePath(type), volume, delay, queued, AudioChannel::Voice,
                SoundId::None, type, MusicId::None, false);
}

void AudioController::playMusic(MusicId type) {
    playMusic(type, 1.0f);
}

void AudioController::playMusic(MusicId type, float volume) {
    play("Sounds/Music/" + MusicCatalogue::trackName(type), volume, 0, false, AudioChannel::Music,
         SoundId::None, VoiceId::None, type, true);
}

float AudioController::play(const std::string& resource, float volume, float delay, bool queued,
                            AudioChannel channel, SoundId sound, VoiceId voice, MusicId music,
                            bool loop) {
    switch (channel) {
        case AudioChannel::Voice:
            if (!AppConfig::isPlayVoice() || !canPlayVoice_) return 0;
            break;
        case AudioChannel::Music:
            if (!AppConfig::isPlayMusic()) return 0;
            break;
        case AudioChannel::Sound:
            if (!AppConfig::isPlaySfx() || !canPlaySfx_) return 0;
            break;
        case AudioChannel::None:
            return 0;
    }

    auto clip = scene().service<engine::AudioService>().loadClip(resource);
    if (!clip) {
        engine::Log::error(resource);
        return 0;
    }

    if (volume == 1.0f) {
        if (channel == AudioChannel::Voice) volume = VoiceCatalogue::volume();
        if (channel == AudioChannel::Music) volume = MusicCatalogue::volume(music);
        if (channel == AudioChannel::Sound) volume = SoundCatalogue::volume(sound);
    }

    auto entry = std::make_shared<SoundRequest>();
    entry->path = resource;
    engine::AudioSource& source = gameObject().addComponent<engine::AudioSource>();
    source.setVolume(volume);
    source.setClip(clip);
    source.setLoop(loop);
    entry->source = source;
    entry->delay = delay;
    entry->volume = volume;
    entry->loop = loop;
    entry->queued = queued;
    entry->channel = channel;
    entry->timeAdded = engine::Time::fixedTime();
    entry->sound = sound;
    entry->voice = voice;
    entry->music = music;

    if (channel == AudioChannel::Voice && !queued)
        fade(AudioChannel::Voice, VoiceId::All, SoundId::None, MusicId::None, Fade::Out, -1, 0);
    if (channel == AudioChannel::Music) source.setPlayOnEnable(true);

    requests_.push_back(entry);

    const float w = timeToPlay(*entry);
    if (w != 0) return w + clip->length() + entry->delay;
    startPlayback(entry);
    return clip->length();
}

// --- playback -------------------------------------------------------------

float AudioController::remainingTime(const SoundRequest& x) const {
    const float now = engine::Time::fixedTime();
    const float begin = x.timeStarted == -1 ? now : x.timeStarted;
    return begin + x.clipLength() - now;
}

float AudioController::timeToPlay(const SoundRequest& sound) const {
    if (!sound.queued) return 0;
    float w = 0;
    for (const Entry& x : requests_)
        if (x->channel == sound.channel && !x->queued && !x->fadingOut)
            w = std::max(w, remainingTime(*x));
    for (const Entry& x : requests_) {
        if (x.get() == &sound) break;
        if (x->queued && !x->fadingOut) w += remainingTime(*x);
    }
    return w;
}

void AudioController::startPlayback(const Entry& entry) {
    entry->startRequested = true;
    startRoutine(
        playAfterDelay(entry->delay, entry, [this](engine::AudioSource* s) { onPlayComplete(s); }));
}

engine::Routine AudioController::playAfterDelay(float delay, Entry entry,
                                                CompletionCallback callback) {
    const float deadline = engine::Time::realtimeSinceStartup() + delay;
    co_await engine::nextFrame();
    while (engine::Time::realtimeSinceStartup() < deadline) co_await engine::nextFrame();
    beginPlayback(entry, std::move(callback));
}

void AudioController::beginPlayback(const Entry& entry, CompletionCallback callback) {
    engine::AudioSource* source = entry->source.get();
    if (!source) return;
    if (entry->loop) {
        source->setLoop(true);
        source->play();
        return;
    }
    source->setLoop(false);
    source->play();
    entry->timeStarted = engine::Time::fixedTime();
    startRoutine(callbackAtEnd(entry->source, entry->clipLength(), std::move(callback)));
}

engine::Routine AudioController::callbackAtEnd(engine::Ref<engine::AudioSource> source, float time,
                                               CompletionCallback callback) {
    const float deadline = engine::Time::realtimeSinceStartup() + time;
    while (engine::Time::realtimeSinceStartup() < deadline) co_await engine::nextFrame();
    if (callback) callback(source.get());
}

void AudioController::destroySource(SoundRequest& entry) {
    if (engine::AudioSource* s = entry.source.get()) scene().destroy(*s);
}

void AudioController::onPlayComplete(engine::AudioSource* source) {
    AudioChannel channel = AudioChannel::None;
    for (auto it = requests_.begin(); it != requests_.end();) {
        SoundRequest& e = **it;
        if (!e.source) {
            it = requests_.erase(it);
            continue;
        }
        if (source && e.source.get() == source) {
            channel = e.channel;
            destroySource(e);
            requests_.erase(it);
            break;
        }
        ++it;
    }
    playNext(channel);
}

void AudioController::playNext(AudioChannel channel) {
    for (const Entry& e : requests_) {
        if (e->channel != channel || !e->queued) continue;
        // An entry already starting or sounding is left alone: starting it again would
        // play it twice. It starts the next one when it completes.
        if (!e->startRequested && timeToPlay(*e) == 0) startPlayback(e);
        return;
    }
}

// --- queries --------------------------------------------------------------

bool AudioController::isVoicePlaying() const {
    return isVoicePlaying(VoiceId::All);
}

bool AudioController::isVoicePlaying(VoiceId type) const {
    return std::any_of(requests_.begin(), requests_.end(), [&](const Entry& e) {
        return e->matches(AudioChannel::Voice, type, SoundId::None, MusicId::None);
    });
}

bool AudioController::isMusicPlaying() const {
    return isMusicPlaying(MusicId::All);
}

bool AudioController::isMusicPlaying(MusicId type) const {
    return std::any_of(requests_.begin(), requests_.end(), [&](const Entry& e) {
        return e->matches(AudioChannel::Music, VoiceId::None, SoundId::None, type);
    });
}

SoundRequest* AudioController::latestSound(SoundId type) const {
    SoundRequest* best = nullptr;
    for (const Entry& e : requests_) {
        if (!e->matches(AudioChannel::Sound, VoiceId::None, type, MusicId::None)) continue;
        if (e->timeStarted == -1 || e->loop) continue;
        if (!best || e->timeStarted > best->timeStarted) best = e.get();
    }
    return best;
}

bool AudioController::isSoundPlaying() const {
    return latestSound(SoundId::All) != nullptr;
}
bool AudioController::isSoundPlaying(SoundId type) const {
    return latestSound(type) != nullptr;
}

float AudioController::soundPlayEnd(SoundId type) const {
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
        const SoundRequest& e = **it;
        if (e.channel != AudioChannel::Sound || e.sound != type) continue;
        const float start = e.timeStarted != -1 ? e.timeStarted : e.timeAdded + e.delay;
        return std::max(0.0f, start + e.clipLength() - engine::Time::fixedTime());
    }
    return 0;
}

float AudioController::voiceLength(VoiceId type) {
    if (!AppConfig::isPlayVoice()) return 0;
    auto clip = scene().service<engine::AudioService>().loadClip(VoiceCatalogue::voicePath(type));
    return clip ? clip->length() : 0;
}

float AudioController::soundLength(SoundId type) {
    auto clip = scene().service<engine::AudioService>().loadClip("Sounds/Effects/" +
                                                                 SoundCatalogue::effectName(type));
    return clip ? clip->length() : 0;
}

float AudioController::voicesPlayEnd() const {
    float longest = 0, queued = 0;
    for (const Entry& e : requests_) {
        if (e->channel != AudioChannel::Voice || e->fadingOut) continue;
        if (e->queued)
            queued += remainingTime(*e);
        else
            longest = std::max(longest, remainingTime(*e));
    }
    return std::max(0.0f, longest + queued);
}

// --- volume and permissions ----------------------------------------------

void AudioController::setVolume(AudioChannel channel, VoiceId voice, SoundId sound, MusicId music,
                                float volume) {
    for (const Entry& e : requests_)
        if (engine::AudioSource* s = e->source.get())
            if (e->matches(channel, voice, sound, music)) s->setVolume(volume);
}

void AudioController::setVolume(VoiceId voice, float volume) {
    setVolume(AudioChannel::Voice, voice, SoundId::None, MusicId::None, volume);
}
void AudioController::setVolume(SoundId sound, float volume) {
    setVolume(AudioChannel::Sound, VoiceId::None, sound, MusicId::None, volume);
}
void AudioController::setVolume(MusicId music, float volume) {
    setVolume(AudioChannel::Music, VoiceId::None, SoundId::None, music, volume);
}

void AudioController::runNowOrLater(float delay, const char* name,
                                    void (AudioController::*operation)()) {
    if (delay == 0) {
        cancelInvoke(name);
        (this->*operation)();
        return;
    }
    invoke(name, delay, [this, operation] { (this->*operation)(); });
}

void AudioController::setVoiceAllowed(bool flag, float delay) {
    runNowOrLater(delay, flag ? "AllowVoice" : "DenyVoice",
                  flag ? &AudioController::allowVoice : &AudioController::denyVoice);
}

void AudioController::setSfxAllowed(bool flag, float delay) {
    runNowOrLater(delay, flag ? "AllowSfx" : "DenySfx",
                  flag ? &AudioController::allowSfx : &AudioController::denySfx);
}
