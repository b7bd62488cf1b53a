#include "engine/audio/AudioService.h"

#include "engine/audio/SilentAudioBackend.h"

namespace engine {

AudioService::AudioService(std::unique_ptr<AudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()) {}

std::shared_ptr<const AudioClip> AudioService::loadClip(std::string_view path) {
    if (const auto it = clips_.find(path); it != clips_.end()) return it->second;
    auto clip = AudioClip::load(path);
    if (clip) clips_.emplace(std::string(path), clip);
    return clip;
}

void AudioService::lateUpdate(float, float unscaledDeltaTime) {
    backend_->advance(unscaledDeltaTime);
}

}  // namespace engine
