#pragma once
// The one way the toy makes sounds: sound effects, voice lines and music, each
// request with its own audio source on this object, listed until it ends.
// Immediate requests play at once (after their delay), queued ones one after
// another; a new immediate voice line fades out the voices before it.
//
// Clocks: the fixed-step clock stamps entries and measures remaining times; the
// real-time clock times start delays and the wait for a clip's end.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/PlaySoundClass.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

enum class FADE_TYPE : std::int32_t { fadeIn = 0, fadeOut = 1 };

class AudioController : public engine::Component {
public:
    using AudioCallback = std::function<void(engine::AudioSource*)>;
    using Entry = std::shared_ptr<PlaySoundClass>;

    static inline AudioController* instance = nullptr;
    static inline bool isCanPlaySfx = true;
    static inline bool isCanPlayVoice = true;
    // Both allow flags back to their start values (a new run, as in tests).
    static void ResetForNewRun();

    void awake() override;
    void onDestroy() override;

    // The live list, in request order.
    std::vector<Entry>& ListPlaySound() { return listPlaySound; }

    // Sound effects ("Sounds/Effects/<name>"); the result is the seconds until it ends.
    float PlaySoundEffect(SOUND_TYPE type);
    float PlaySoundEffect(bool isLoop, SOUND_TYPE type);
    float PlaySoundEffect(SOUND_TYPE type, bool isAddToStack);
    float PlaySoundEffect(SOUND_TYPE type, bool isAddToStack, float delay);
    float PlaySoundEffect(SOUND_TYPE type, float delay);
    float PlaySoundEffect(SOUND_TYPE type, float delay, float volume);
    float PlaySoundEffect(SOUND_TYPE type, float delay, bool isLoop);
    float PlaySoundEffect(float volume, SOUND_TYPE type);
    float PlaySoundEffect(SOUND_TYPE type, float volume, float delay, bool isAddToStack,
                          bool isLoop);

    // Voice lines ("Sounds/Voice/<language>/<name>"), never looping.
    float PlayVoice(VOICE_TYPE type);
    float PlayVoice(VOICE_TYPE type, bool isAddToStack);
    float PlayVoice(VOICE_TYPE type, bool isAddToStack, float delay);
    float PlayVoice(VOICE_TYPE type, float delay);
    float PlayVoice(float volume, VOICE_TYPE type);
    float PlayVoice(VOICE_TYPE type, float volume, float delay, bool isAddToStack);

    // Music ("Sounds/Music/<track>"), looping; does not stop music already playing.
    void PlayMusic(MUSIC_TYPE type);
    void PlayMusic(MUSIC_TYPE type, float volume);

    bool IsVoicePlayNow() const;
    bool IsVoicePlayNow(VOICE_TYPE type) const;
    bool IsMusicPlayNow() const;
    bool IsMusicPlayNow(MUSIC_TYPE type) const;
    // The begun one-shot sound entry of that type (ALL: any) that began last; null if none.
    PlaySoundClass* GetSoundPlayClassNow(SOUND_TYPE type) const;
    bool IsSoundPlayNow() const;
    bool IsSoundPlayNow(SOUND_TYPE type) const;
    float GetSoundPlayEnd(SOUND_TYPE type) const;
    float GetVoiceLength(VOICE_TYPE type);
    float GetSoundLength(SOUND_TYPE type);
    // Seconds until every listed voice has played out, counting queued voices one
    // after another after the longest immediate one.
    float GetVoicesPlayEnd() const;

    void SetVolume(AUDIO_TYPE audioType, VOICE_TYPE voiceType, SOUND_TYPE soundType,
                   MUSIC_TYPE musicType, float volume);
    void SetVolume(VOICE_TYPE voiceType, float volume);
    void SetVolume(SOUND_TYPE soundType, float volume);
    void SetVolume(MUSIC_TYPE musicType, float volume);

    void SetVoiceAllow(bool flag, float delay = 0);
    void SetSxfAllow(bool flag, float delay = 0);
    void AllowVoice() { isCanPlayVoice = true; }
    void DenyVoice() { isCanPlayVoice = false; }
    void AllowSfx() { isCanPlaySfx = true; }
    void DenySfx() { isCanPlaySfx = false; }

    // Begins playback of a listed entry now.
    void PlaySoundWithCallback(const Entry& sounToPlay, AudioCallback callback);
    // The completion step: ends the entry of that source and starts the next queued one.
    void OnPlayComplete(engine::AudioSource* audioSource);

    // Fades of listed entries (a time of −1 means the shared fade time, 0.5 s).
    void FadeLoopAudio(AUDIO_TYPE audioType, FADE_TYPE fadeType, float time);
    void FadeAudioByType(AUDIO_TYPE audioType, VOICE_TYPE voiceType, SOUND_TYPE soundType,
                         MUSIC_TYPE musicType, FADE_TYPE fadeType = FADE_TYPE::fadeOut,
                         float time = -1, float delay = 0);
    void FadeAudioByType(VOICE_TYPE voiceType, FADE_TYPE fadeType = FADE_TYPE::fadeOut,
                         float time = -1, float delay = 0);
    void FadeAudioByType(SOUND_TYPE soundType, FADE_TYPE fadeType = FADE_TYPE::fadeOut,
                         float time = -1, float delay = 0);
    void FadeAudioByType(MUSIC_TYPE musicType, FADE_TYPE fadeType = FADE_TYPE::fadeOut,
                         float time = -1, float delay = 0);
    void FadeOutAll();
    void FadeOutAll(float delay);

private:
    float Play(const std::string& resourceStr, float volume, float delay, bool isAddToStack,
               AUDIO_TYPE audioType, SOUND_TYPE soundType, VOICE_TYPE voiceType,
               MUSIC_TYPE musicType, bool isLoop);
    float GetTimeToPlay(const PlaySoundClass& sound) const;
    float RemainingTime(const PlaySoundClass& x) const;
    void PlayNext(AUDIO_TYPE audioType);
    void StartPlayback(const Entry& entry);
    engine::Routine PlaySoundWithDelay(float delay, Entry sounToPlay, AudioCallback callback);
    engine::Routine DelayedCallback(engine::Ref<engine::AudioSource> source, float time,
                                    AudioCallback callback);
    void StopFadeByName(const std::string& name);
    // Runs the named operation now (cancelling a pending call of it), or as a delayed call.
    void RunNowOrLater(float delay, const char* name, void (AudioController::*operation)());
    void DestroySource(PlaySoundClass& entry);

    std::vector<Entry> listPlaySound;
};
