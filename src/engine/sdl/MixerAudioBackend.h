// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio device through SDL: our Mixer fills the device's buffers on SDL's
// audio thread (44.1 kHz 16-bit stereo; SDL converts when the device wants
// another format). SDL types stay in the .cpp.

#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Opens the default audio device. When none opens, writes why to the error log
// and returns the silent backend instead, so the caller always gets one.
std::unique_ptr<AudioBackend> createMixerAudioBackend();

}  // namespace engine
