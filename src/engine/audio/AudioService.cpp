// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/AudioService.h"

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {

AudioService::AudioService(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()) {}

std::shared_ptr<const AudioClip> AudioService::loadClip(std::string_view path) {
    if (const auto it = clips_.find(path); it != clips_.end()) return it->second;
    std::string error;
    auto clip = AudioClip::load(path, error);
    // A toy plays the same sounds for hours: a missing one is said once.
    if (!clip)
        Log::error(std::string(path) + ": no sound (" + error + "); it stays silent this run");
    clips_.emplace(std::string(path), clip);
    return clip;
}

void AudioService::lateUpdate(float, float unscaledDeltaTime) {
    backend_->advance(unscaledDeltaTime);
}

}  // namespace engine
