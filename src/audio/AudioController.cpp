// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/AudioController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "config/AppConfig.h"
#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

// Effects give way to a voice line: about 6 dB lower while one is listed, so
// that a name is heard over the sound of the touch that brought it.
constexpr float kEffectsUnderVoice = 0.5f;

}  // namespace

// Finds the controller or makes it on first use. The new object is kept across scene loads, and
// awake exposes it as a service, so later calls find the same one and its request list carries on.
AudioController& AudioController::of(engine::Scene& scene) {
    if (AudioController* audio = scene.findService<AudioController>()) return *audio;
    engine::GameObject& object = scene.createObject("AudioController");
    scene.keepAcrossLoads(object);
    return object.addComponent<AudioController>();
}

void AudioController::awake() {
    scene().exposeService(*this);
}

// Withdrawn so that findService no longer hands out a controller that is going away.
void AudioController::onDestroy() {
    scene().withdrawService(*this);
}

// May be null. Callers then treat each setting as switched on and the language as "".
AppConfig* AudioController::config() const {
    return scene().findService<AppConfig>();
}

// --- requests -------------------------------------------------------------

float AudioController::playSoundEffect(SoundId type, const PlayOptions& options) {
    // The order matters: spacedOut records the time of the request, so a closed channel must be
    // ruled out first, or a muted effect would hold back a later one. effectClip also changes
    // state and runs just for effects that pass.
    if (!isOpen(AudioChannel::Sound) || !spacedOut(type)) return 0;
    return play("Sounds/Effects/" + effectClip(type), options, AudioChannel::Sound, type,
                VoiceId::None, MusicId::None);
}

// A refused request does not restart the interval, so a steady stream of requests still sounds
// once per interval instead of being silenced for as long as it lasts.
bool AudioController::spacedOut(SoundId type) {
    const float now = engine::Time::fixedTime();
    const auto last = lastEffect_.find(type);
    if (last != lastEffect_.end() && now - last->second < SoundCatalogue::minInterval(type))
        return false;
    lastEffect_[type] = now;
    return true;
}

// Picks a variant at random but never the same one twice running. An effect with fewer than two
// variants uses its plain name.
std::string AudioController::effectClip(SoundId type) {
    const int count = SoundCatalogue::variants(type);
    if (count < 2) return SoundCatalogue::effectName(type);
    // A type seen for the first time gets 0 here, which stands for no variant played yet.
    int& last = lastVariant_[type];
    // The upper bound is exclusive. After a first play the draw covers one value fewer, and
    // results from the last variant upward shift by one to step over it. With 3 variants and last
    // 2, a draw of 1 stays 1 and a draw of 2 becomes 3; with 2 variants the two simply alternate.
    int variant = engine::Random::range(1, last == 0 ? count + 1 : count);
    if (last != 0 && variant >= last) ++variant;
    last = variant;
    return SoundCatalogue::effectName(type, variant);
}

float AudioController::draw(float low, float high) {
    // Scales the generator's output to 0 to 1, both ends included, in double because a float
    // cannot hold 32 random bits exactly.
    const double share = static_cast<double>(variation_() - std::mt19937::min()) /
                         static_cast<double>(std::mt19937::max() - std::mt19937::min());
    return static_cast<float>(low + (high - low) * share);
}

// Changes the volume in place, so the varied level is what play stores in the entry and what later
// ducking starts from. The source must already have its clip, whose name is logged below, and the
// entry must not be listed yet, or it would count itself as crowding.
void AudioController::vary(engine::AudioSource& source, float& volume, float pan) {
    const float semitones = draw(-kPitchSpreadSemitones, kPitchSpreadSemitones);
    // Around a point the spread under the catalogue's level, so that the loudest stays at it.
    const float db = draw(-kLevelSpreadDb, kLevelSpreadDb) - kLevelSpreadDb;
    const float stands = std::clamp(pan, -1.0f, 1.0f) * kWidestPan;
    // Twelve semitones are an octave: 0 gives pitch 1, +12 gives 2 and -12 gives 0.5.
    source.setPitch(std::exp2(semitones / 12.0f));
    source.setPan(stands);
    source.setCrowd(true);
    // Softer the more effects sound already, so that a pile of them (figures
    // swallowing and knocking together) is heard about as loud as a few.
    const auto others = std::count_if(requests_.begin(), requests_.end(), [](const Entry& e) {
        return e->channel == AudioChannel::Sound && !e->loop;
    });
    // Alone an effect keeps its full level (factor 1). With 3 others the factor is 4^-0.75, about
    // 0.35, and with 15 others it is 0.125.
    const float crowding = std::pow(1.0f + static_cast<float>(others), -0.75f);
    // Decibels become an amplitude factor: -6 dB is 10^-0.3, about 0.5.
    volume *= std::pow(10.0f, db / 20.0f) * crowding;
    char line[96];
    std::snprintf(line, sizeof line, "sound: %s pitch %+.3f level %+.2f pan %+.2f",
                  source.clip()->name().c_str(), semitones, db, stands);
    engine::Log::debug(line);
}

float AudioController::playVoice(VoiceId type, const PlayOptions& options) {
    AppConfig* c = config();
    // A looping voice would never complete: beginPlayback schedules no end for a loop, so the line
    // would stay listed, keep effects lowered and hold up the voices queued behind it.
    PlayOptions once = options;
    once.loop = false;
    return play(voices_.voicePath(type, c ? c->currentLanguage() : ""), once, AudioChannel::Voice,
                SoundId::None, type, MusicId::None);
}

// The track loops, so it has no completion of its own. Tracks already listed are left as they are.
void AudioController::playMusic(MusicId type, float volume) {
    play("Sounds/Music/" + MusicCatalogue::trackName(type), {.volume = volume, .loop = true},
         AudioChannel::Music, SoundId::None, VoiceId::None, type);
}

// Voice and effects need both the user's setting and the separate permission flag; music has the
// setting alone. AudioChannel::None is never open, so play refuses it.
bool AudioController::isOpen(AudioChannel channel) const {
    AppConfig* c = config();
    switch (channel) {
        case AudioChannel::Voice:
            return (!c || c->isPlayVoice()) && canPlayVoice_;
        case AudioChannel::Music:
            return !c || c->isPlayMusic();
        case AudioChannel::Sound:
            return (!c || c->isPlaySfx()) && canPlaySfx_;
        case AudioChannel::None:
            break;
    }
    return false;
}

// Common path of all requests: it lists an entry with its own audio source, then starts it or
// leaves it waiting for playNext. Returns 0 when the channel is closed or the clip does not load,
// in which case nothing is listed and onComplete is not called.
float AudioController::play(const std::string& resource, const PlayOptions& options,
                            AudioChannel channel, SoundId sound, VoiceId voice, MusicId music) {
    if (!isOpen(channel)) return 0;

    // The audio service logs a clip that does not load, once, with the reason.
    auto clip = scene().service<engine::AudioService>().loadClip(resource);
    if (!clip) return 0;

    float volume = options.volume;
    const float delay = options.delay;
    const bool queued = options.queued;
    const bool loop = options.loop;
    // Exactly 1 means "not specified" and is replaced by the catalogue's level; another value is
    // taken as given.
    if (volume == 1.0f) {
        if (channel == AudioChannel::Voice) volume = VoiceCatalogue::volume();
        if (channel == AudioChannel::Music) volume = MusicCatalogue::volume(music);
        if (channel == AudioChannel::Sound) volume = SoundCatalogue::volume(sound);
    }

    // Both directions are covered: a new voice lowers the effects already listed, and a new effect
    // starts lowered if a voice is listed.
    if (channel == AudioChannel::Voice) duckEffects();
    const bool ducked = channel == AudioChannel::Sound && isVoicePlaying();

    auto entry = std::make_shared<SoundRequest>();
    entry->path = resource;
    // The counter keeps names distinct when the same clip is requested more than once.
    entry->fadeName = resource + "#" + std::to_string(++entriesMade_);
    engine::AudioSource& source = gameObject().addComponent<engine::AudioSource>();
    source.setClip(clip);
    if (channel == AudioChannel::Sound) vary(source, volume, options.pan);
    source.setVolume(ducked ? volume * kEffectsUnderVoice : volume);
    source.setLoop(loop);
    entry->source = source;
    entry->delay = delay;
    // The level before ducking. Storing the halved one would make duckEffects halve it again when
    // the next voice arrives.
    entry->volume = volume;
    entry->loop = loop;
    entry->queued = queued;
    entry->channel = channel;
    entry->timeAdded = engine::Time::fixedTime();
    entry->sound = sound;
    entry->voice = voice;
    entry->music = music;
    entry->onComplete = options.onComplete;

    // A voice that is not queued cuts in on the listed voices. This must come before the new entry
    // is listed, or it would be faded out along with them.
    if (channel == AudioChannel::Voice && !queued)
        fade(AudioChannel::Voice, VoiceId::All, SoundId::None, MusicId::None, Fade::Out, -1, 0);
    if (channel == AudioChannel::Music) source.setPlayOnEnable(true);

    requests_.push_back(entry);

    // A nonzero wait leaves the entry listed but not started; playNext picks it up when its turn
    // comes. With 1.5 s still to run ahead of it, a 2 s clip and a 0.5 s delay, the result is 4 s.
    const float w = timeToPlay(*entry);
    if (w != 0) return w + clip->length() + entry->delay;
    startPlayback(entry);
    return clip->length();
}

// The effects already listed; each keeps its own volume for its fades, and
// one that outlasts the voice line plays out lowered.
void AudioController::duckEffects() {
    for (const Entry& e : requests_)
        if (engine::AudioSource* s = e->source.get())
            if (e->channel == AudioChannel::Sound && !e->fadingOut)
                s->setVolume(e->volume * kEffectsUnderVoice);
}

// --- playback -------------------------------------------------------------

float AudioController::remainingTime(const SoundRequest& x) const {
    // A timeStarted of -1 means not begun, and the whole clip still counts. Looping entries keep
    // -1 too, since beginPlayback does not stamp them, so they count as a full clip however long
    // they have sounded.
    const float now = engine::Time::fixedTime();
    const float begin = x.timeStarted == -1 ? now : x.timeStarted;
    return begin + x.clipLength() - now;
}

// Unqueued entries of the channel sound together, so the longest of them counts; queued ones play
// in turn, so those ahead add up. With 1 s and 3 s left unqueued and a 2 s entry ahead in the
// queue, the wait is 5 s.
float AudioController::timeToPlay(const SoundRequest& sound) const {
    if (!sound.queued) return 0;
    float w = 0;
    for (const Entry& x : requests_)
        if (x->channel == sound.channel && !x->queued && !x->fadingOut)
            w = std::max(w, remainingTime(*x));
    for (const Entry& x : requests_) {
        // Entries behind this one do not delay it.
        if (x.get() == &sound) break;
        if (x->channel == sound.channel && x->queued && !x->fadingOut) w += remainingTime(*x);
    }
    return w;
}

void AudioController::startPlayback(const Entry& entry) {
    // Set before the routine begins, so that playNext does not start the entry a second time while
    // its delay runs.
    entry->startRequested = true;
    startRoutine(
        playAfterDelay(entry->delay, entry, [this](engine::AudioSource* s) { onPlayComplete(s); }));
}

// The entry is taken by value: the routine outlives the call, and its share keeps the request
// alive even if it leaves the list meanwhile.
engine::Routine AudioController::playAfterDelay(float delay, Entry entry,
                                                CompletionCallback callback) {
    const float deadline = engine::Time::realtimeSinceStartup() + delay;
    // Even with no delay playback waits for the next frame, so the caller of play has its return
    // value before anything sounds.
    co_await engine::nextFrame();
    while (engine::Time::realtimeSinceStartup() < deadline) co_await engine::nextFrame();
    beginPlayback(entry, std::move(callback));
}

void AudioController::beginPlayback(const Entry& entry, CompletionCallback callback) {
    engine::AudioSource* source = entry->source.get();
    // The source may have been destroyed during the delay. The entry left behind is dropped by a
    // later pass of onPlayComplete.
    if (!source) return;
    // A loop gets neither a start time nor an end callback, so it stays listed and its onComplete
    // is not called from here.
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

// The end is timed by the clip's length, not asked of the source. The source is held as a Ref
// because it can be destroyed during the wait; the callback then receives null.
engine::Routine AudioController::callbackAtEnd(engine::Ref<engine::AudioSource> source, float time,
                                               CompletionCallback callback) {
    const float deadline = engine::Time::realtimeSinceStartup() + time;
    while (engine::Time::realtimeSinceStartup() < deadline) co_await engine::nextFrame();
    if (callback) callback(source.get());
}

void AudioController::destroySource(SoundRequest& entry) {
    if (engine::AudioSource* s = entry.source.get()) scene().destroy(*s);
}

// Removes the finished entry, starts the next queued one of its channel, then tells the requester.
// With a null source it only clears out entries whose source is gone, and the channel stays None,
// which no listed entry has.
void AudioController::onPlayComplete(engine::AudioSource* source) {
    AudioChannel channel = AudioChannel::None;
    std::function<void()> done;
    for (auto it = requests_.begin(); it != requests_.end();) {
        SoundRequest& e = **it;
        if (!e.source) {
            it = requests_.erase(it);
            continue;
        }
        if (source && e.source.get() == source) {
            channel = e.channel;
            destroySource(e);
            // Moved out before the erase, which may destroy the entry and makes the reference to
            // it unusable.
            done = std::move(e.onComplete);
            requests_.erase(it);
            break;
        }
        ++it;
    }
    playNext(channel);
    // Called last, when the list is no longer being walked, so the callback may itself request a
    // sound.
    if (done) done();
}

// Considers only the first queued entry of the channel, which keeps the queue in order. If
// something unqueued still sounds, the entry waits for that one's completion to bring control back
// here.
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

// Stricter than isMusicPlaying: a track on its way out no longer counts.
bool AudioController::isMusicSounding(MusicId type) const {
    return std::any_of(requests_.begin(), requests_.end(), [&](const Entry& e) {
        return e->matches(AudioChannel::Music, VoiceId::None, SoundId::None, type) && !e->fadingOut;
    });
}

// The most recently started match, or null. Effects still in their delay and loops are passed
// over; on equal start times the one listed first wins. The pointer is good only while the entry
// stays listed.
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

// Walks backwards, so the newest request of the type decides, even if an older one ends later. One
// not yet started is reckoned from its request: added at 10 with a 0.5 s delay and a 2 s clip, it
// has 1.5 s left at time 11.
float AudioController::soundPlayEnd(SoundId type) const {
    for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
        const SoundRequest& e = **it;
        if (e.channel != AudioChannel::Sound || e.sound != type) continue;
        const float start = e.timeStarted != -1 ? e.timeStarted : e.timeAdded + e.delay;
        return std::max(0.0f, start + e.clipLength() - engine::Time::fixedTime());
    }
    return 0;
}

// Gives 0 when voices are switched off in the settings or the clip does not load, so waiting for
// that long means no wait. The permission flag is not consulted.
float AudioController::voiceLength(VoiceId type) {
    AppConfig* c = config();
    if (c && !c->isPlayVoice()) return 0;
    auto clip = scene().service<engine::AudioService>().loadClip(
        voices_.voicePath(type, c ? c->currentLanguage() : ""));
    return clip ? clip->length() : 0;
}

// Asks no setting, so a length comes back even while effects are switched off.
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
    // Changes the sources only. The entries keep their stored volume, so a later duckEffects sets
    // effects from that and not from the value given here.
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
        // Drops a pending call of the same name, which would otherwise repeat the operation later.
        cancelInvoke(name);
        (this->*operation)();
        return;
    }
    // Captures by value, since the parameters are gone by the time the delayed call runs.
    invoke(name, delay, [this, operation] { (this->*operation)(); });
}

// Allowing and denying use different names, so a delayed call of each can be pending at once.
void AudioController::setVoiceAllowed(bool flag, float delay) {
    runNowOrLater(delay, flag ? "AllowVoice" : "DenyVoice",
                  flag ? &AudioController::allowVoice : &AudioController::denyVoice);
}

void AudioController::setSfxAllowed(bool flag, float delay) {
    runNowOrLater(delay, flag ? "AllowSfx" : "DenySfx",
                  flag ? &AudioController::allowSfx : &AudioController::denySfx);
}
