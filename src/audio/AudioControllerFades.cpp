// SPDX-License-Identifier: GPL-3.0-or-later
// The fades of listed entries: volume tweens on this object, each named for its
// entry alone, that end their entry through onPlayComplete. A new fade of an
// entry takes over from the one under way.

#include <exception>

#include "audio/AudioController.h"
#include "common/FadeTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"

// Moves the volume of listed entries over time, chosen by channel and identifier. The
// one-identifier overloads fill the other channels with None and call the general fade, which
// drops matching queued entries that have not begun, then tweens the rest; fadeOutAll runs it on
// three channels with All. stopFade comes before each new tween, because two tweens on one source
// would both write its volume. An exception while stopping is only logged, so the new fade still
// starts.
void AudioController::stopFade(const std::string& name) {
    try {
        engine::Tween::stopByName(name);
    } catch (const std::exception& e) {
        engine::Log::debug("Could not stop the fade " + name + ": " + e.what());
    }
}

void AudioController::fadeLoops(AudioChannel channel, Fade direction, float time) {
    if (time == -1) time = kFadeTime;
    // Neither sets fadingOut nor ends the entry: a loop faded to 0 stays listed and can be brought
    // back to its own volume.
    for (const Entry& e : requests_) {
        if (!e->loop || e->channel != channel) continue;
        engine::AudioSource* source = e->source.get();
        if (!source) continue;
        stopFade(e->fadeName);
        const float target = direction == Fade::Out ? 0.0f : e->volume;
        engine::Tween::volumeTo(gameObject(), *source, target,
                                {.time = time, .ignoreTimeScale = true, .name = e->fadeName});
    }
}

void AudioController::fade(AudioChannel channel, VoiceId voice, SoundId sound, MusicId music,
                           Fade direction, float time, float delay) {
    if (time == -1) time = kFadeTime;
    auto matches = [&](const SoundRequest& e) { return e.matches(channel, voice, sound, music); };

    // Runs from the back, so an erase shifts only entries already visited.
    for (std::size_t i = requests_.size(); i-- > 0;) {
        SoundRequest& e = *requests_[i];
        engine::AudioSource* source = e.source.get();
        // The direction is not looked at: a fade in drops waiting entries too.
        if (!matches(e) || !source || !e.queued || e.timeStarted != -1) continue;
        source->stop();
        scene().destroy(*source);
        // May free the request, so `e` must not be used after this.
        requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    for (const Entry& e : requests_) {
        if (!matches(*e)) continue;
        engine::AudioSource* source = e->source.get();
        if (!source) continue;
        e->fadingOut = direction == Fade::Out;
        stopFade(e->fadeName);
        // Without a delay the fade ignores the time scale; with one, it follows it.
        engine::TweenParams params{
            .time = time, .delay = delay, .ignoreTimeScale = delay == 0, .name = e->fadeName};
        if (direction == Fade::Out) {
            // Holds the Ref, not the raw pointer, as the source may be destroyed before the tween
            // ends.
            params.onComplete = [this, ref = e->source] { onPlayComplete(ref.get()); };
            engine::Tween::volumeTo(gameObject(), *source, 0, params);
        } else {
            engine::Tween::volumeTo(gameObject(), *source, e->volume, params);
        }
    }
}

void AudioController::fade(VoiceId voice, Fade direction, float time, float delay) {
    fade(AudioChannel::Voice, voice, SoundId::None, MusicId::None, direction, time, delay);
}
void AudioController::fade(SoundId sound, Fade direction, float time, float delay) {
    fade(AudioChannel::Sound, VoiceId::None, sound, MusicId::None, direction, time, delay);
}
void AudioController::fade(MusicId music, Fade direction, float time, float delay) {
    fade(AudioChannel::Music, VoiceId::None, SoundId::None, music, direction, time, delay);
}

void AudioController::fadeOutAll() {
    // Otherwise a pending delayed call would later fade out sounds begun since; the name must
    // match the one given to invoke.
    cancelInvoke("FadeOutAll");
    for (const AudioChannel channel :
         {AudioChannel::Voice, AudioChannel::Music, AudioChannel::Sound})
        fade(channel, VoiceId::All, SoundId::All, MusicId::All);
}

void AudioController::fadeOutAll(float delay) {
    invoke("FadeOutAll", delay, [this] { fadeOutAll(); });
}
