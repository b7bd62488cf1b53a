// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioService.h"
#include "engine/core/Scene.h"

namespace engine {

// Turns a component's play, stop and volume calls into calls on the scene's backend, keeping the
// one voice it started in voice_. A nonzero voice_ may name a voice that has since run out, so
// isPlaying() also asks the backend.
AudioBackend& AudioSource::backend() const {
    return scene().service<AudioService>().backend();
}

void AudioSource::setClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == clip_) return;
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_ != 0) backend().setVolume(voice_, volume_);
}

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    // voice_ is overwritten next, so a voice left sounding here could no longer be stopped by this
    // source.
    stop();
    voice_ = backend().play(
        clip_, {.volume = volume_, .loop = loop_, .pan = pan_, .pitch = pitch_, .crowd = crowd_});
}

void AudioSource::stop() {
    if (voice_ == 0) return;
    backend().stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && backend().isPlaying(voice_);
}

void AudioSource::onEnable() {
    if (playOnEnable_) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
}

}  // namespace engine
