// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene's audio: the backend that sounds its audio sources, and the clips
// loaded so far. Advances the backend's clock in lateUpdate with the frame's
// unscaled time, so clip ends follow the real-time clock through pauses.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Service.h"

namespace engine {

class AudioService : public Service {
public:
    // Silent unless a device backend is given.
    explicit AudioService(std::unique_ptr<AudioBackend> backend = nullptr);

    AudioBackend& backend() { return *backend_; }
    const AudioBackend& backend() const { return *backend_; }

    // The clip at a resource path without extension, decoded on the first request
    // and shared afterwards. Null when none loads: the first such request writes
    // one error line (the path and what went wrong) and the failure is kept, so
    // later requests neither read the file again nor log again.
    std::shared_ptr<const AudioClip> loadClip(std::string_view path);

    void lateUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    std::unique_ptr<AudioBackend> backend_;
    // Every path asked for; null for one that did not load.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
