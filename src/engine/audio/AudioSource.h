// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An audio source: a component that plays one clip at a volume, once or
// looping, through its scene's AudioService (which the scene must have). Any
// number of sources may sound at once; each playing source holds one voice of
// the backend. A source stops when it is disabled or destroyed; with
// playOnEnable it starts by itself whenever it becomes enabled (its object
// activated), as long as it has a clip.
//
// Volume tweens act on it through VolumeTarget.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/VolumeTarget.h"

namespace engine {

class AudioSource : public VolumeTarget {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A new clip stops the one sounding.
    void setClip(std::shared_ptr<const AudioClip> clip);

    float volume() const override { return volume_; }
    // Clamped to 0..1; a sounding voice follows at once.
    void setVolume(float volume) override;

    bool loop() const { return loop_; }
    // Takes effect at the next play().
    void setLoop(bool loop) { loop_ = loop; }

    // Where it stands, its pitch and whether it is one of the crowd of short
    // effects (VoiceParams); each takes effect at the next play().
    float pan() const { return pan_; }
    void setPan(float pan) { pan_ = pan; }
    float pitch() const { return pitch_; }
    void setPitch(float pitch) { pitch_ = pitch; }
    bool crowd() const { return crowd_; }
    void setCrowd(bool crowd) { crowd_ = crowd; }

    bool playOnEnable() const { return playOnEnable_; }
    void setPlayOnEnable(bool playOnEnable) { playOnEnable_ = playOnEnable; }

    // Plays the clip from its beginning, restarting it when it sounds already.
    // Does nothing without a clip or while the source is not active and enabled.
    void play();
    void stop();
    bool isPlaying() const;
    // The backend voice it sounds on; 0 when it has not played since its last stop.
    AudioBackend::Voice voice() const { return voice_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    AudioBackend& backend() const;

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    float pan_ = 0;
    float pitch_ = 1;
    bool crowd_ = false;
    bool playOnEnable_ = false;
    AudioBackend::Voice voice_ = 0;
};

}  // namespace engine
