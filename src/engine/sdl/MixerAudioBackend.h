#pragma once
// The audio device through SDL_mixer: 64 channels, clips converted once to the
// device's format, volumes mapped to 0..128. SDL types stay in the .cpp.

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Opens the default audio device. When none opens, writes why to the error log
// and returns the silent backend instead, so the caller always gets one.
std::unique_ptr<AudioBackend> createMixerAudioBackend();

}  // namespace engine
