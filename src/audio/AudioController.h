// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the toy makes sounds: sound effects, voice lines and music, each
// request with its own audio source on this object, listed until it ends.
// Immediate requests play at once (after their delay), queued ones one after
// another; a new immediate voice line fades out the voices before it, and
// sound effects play about 6 dB lower while a voice line is listed. Sound
// effects are spaced out (an effect requested again within its catalogue's
// interval is not played), panned by where they come from (at most kWidestPan
// from the middle) and played each time at a slightly other pitch and level,
// drawn from the controller's own seeded stream so that the game's draws stay
// as they are.
//
// Clocks: the fixed-step clock stamps entries and measures remaining times; the
// real-time clock times start delays and the wait for a clip's end.

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "audio/SoundRequest.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AppConfig;

enum class Fade : std::int32_t { In = 0, Out = 1 };

// How one request plays. Designated initialisers read like the request's row:
// playSoundEffect(SoundId::Star, {.delay = 0.5f, .queued = true}).
struct PlayOptions {
    float volume = 1;     // 1: the catalogue's volume for the identifier
    float delay = 0;      // seconds of real time between the decision and the start
    bool queued = false;  // waits for the channel's earlier entries
    bool loop = false;    // repeats until faded out (sound effects; voices never loop)
    // Where a sound effect comes from: -1 the left edge of the screen, 1 the right.
    float pan = 0;
    // Once the entry has played or faded out (not when dropped before it began).
    std::function<void()> onComplete{};
};

// A service of its scene while it lives (found with scene.findService<AudioController>()).
class AudioController : public engine::Component {
public:
    using CompletionCallback = std::function<void(engine::AudioSource*)>;
    using Entry = std::shared_ptr<SoundRequest>;

    // How far from the middle an effect at the screen's edge stands.
    static constexpr float kWidestPan = 0.6f;
    // The widest step of an effect's pitch (semitones) and level (decibels) either way.
    static constexpr float kPitchSpreadSemitones = 1.0f;
    static constexpr float kLevelSpreadDb = 1.5f;

    // The audio controller of `scene`; made on first use on an object of its own
    // ("AudioController") that is kept across scene loads, so that what sounds
    // in one scene can fade out in the next.
    static AudioController& of(engine::Scene& scene);

    void awake() override;
    void onDestroy() override;

    // The live list, in request order.
    std::vector<Entry>& requests() { return requests_; }

    // Sound effects ("Sounds/Effects/<name>"); the result is the seconds until it ends
    // (0 when it is not played: one of the same identifier was requested within the
    // catalogue's interval on the fixed-step clock, or effects are off).
    float playSoundEffect(SoundId type, const PlayOptions& options = {});
    // Voice lines ("Sounds/Voice/<language>/<name>"), never looping.
    float playVoice(VoiceId type, const PlayOptions& options = {});
    // Music ("Sounds/Music/<track>"), looping; does not stop music already playing.
    void playMusic(MusicId type, float volume = 1);

    bool isVoicePlaying() const;
    bool isVoicePlaying(VoiceId type) const;
    bool isMusicPlaying() const;
    bool isMusicPlaying(MusicId type) const;
    // Music of that type (All: any) is listed and not being faded.
    bool isMusicSounding(MusicId type) const;
    // The begun one-shot sound entry of that type (All: any) that began last; null if none.
    SoundRequest* latestSound(SoundId type) const;
    bool isSoundPlaying() const;
    bool isSoundPlaying(SoundId type) const;
    float soundPlayEnd(SoundId type) const;
    float voiceLength(VoiceId type);
    float soundLength(SoundId type);
    // Seconds until every listed voice has played out, counting queued voices one
    // after another after the longest immediate one.
    float voicesPlayEnd() const;

    void setVolume(AudioChannel channel, VoiceId voice, SoundId sound, MusicId music, float volume);
    void setVolume(VoiceId voice, float volume);
    void setVolume(SoundId sound, float volume);
    void setVolume(MusicId music, float volume);

    // The runtime permissions (both true at the start); the stored switches come on top.
    bool voiceAllowed() const { return canPlayVoice_; }
    bool sfxAllowed() const { return canPlaySfx_; }
    void setVoiceAllowed(bool flag, float delay = 0);
    void setSfxAllowed(bool flag, float delay = 0);
    void allowVoice() { canPlayVoice_ = true; }
    void denyVoice() { canPlayVoice_ = false; }
    void allowSfx() { canPlaySfx_ = true; }
    void denySfx() { canPlaySfx_ = false; }

    // Begins playback of a listed entry now.
    void beginPlayback(const Entry& entry, CompletionCallback callback);
    // The completion step: ends the entry of that source and starts the next queued one.
    void onPlayComplete(engine::AudioSource* source);

    // Fades of listed entries (a time of −1 means the shared fade time, 0.5 s).
    void fadeLoops(AudioChannel channel, Fade direction, float time);
    void fade(AudioChannel channel, VoiceId voice, SoundId sound, MusicId music,
              Fade direction = Fade::Out, float time = -1, float delay = 0);
    void fade(VoiceId voice, Fade direction = Fade::Out, float time = -1, float delay = 0);
    void fade(SoundId sound, Fade direction = Fade::Out, float time = -1, float delay = 0);
    void fade(MusicId music, Fade direction = Fade::Out, float time = -1, float delay = 0);
    void fadeOutAll();
    void fadeOutAll(float delay);

private:
    float play(const std::string& resource, const PlayOptions& options, AudioChannel channel,
               SoundId sound, VoiceId voice, MusicId music);
    // False when an effect of that identifier was requested too recently; else
    // notes this request's time.
    bool spacedOut(SoundId type);
    // A clip of the effect, another variant than the one played last when it has several.
    std::string effectClip(SoundId type);
    // Gives the effect's source its pan, pitch and level; logs what it plays.
    void vary(engine::AudioSource& source, float& volume, float pan);
    // A draw from `low` to `high` of the controller's own stream.
    float draw(float low, float high);
    AppConfig* config() const;
    // The switches and runtime permissions let the channel sound.
    bool isOpen(AudioChannel channel) const;
    void duckEffects();
    float timeToPlay(const SoundRequest& sound) const;
    float remainingTime(const SoundRequest& x) const;
    void playNext(AudioChannel channel);
    void startPlayback(const Entry& entry);
    engine::Routine playAfterDelay(float delay, Entry entry, CompletionCallback callback);
    engine::Routine callbackAtEnd(engine::Ref<engine::AudioSource> source, float time,
                                  CompletionCallback callback);
    void stopFade(const std::string& name);
    // Runs the named operation now (cancelling a pending call of it), or as a delayed call.
    void runNowOrLater(float delay, const char* name, void (AudioController::*operation)());
    void destroySource(SoundRequest& entry);

    std::vector<Entry> requests_;
    std::uint64_t entriesMade_ = 0;  // numbers the entries' fades
    VoiceCatalogue voices_;
    std::map<SoundId, float> lastEffect_;  // fixed-step clock
    std::map<SoundId, int> lastVariant_;   // 1-based
    std::mt19937 variation_{0x5EED};
    bool canPlaySfx_ = true;
    bool canPlayVoice_ = true;
};
