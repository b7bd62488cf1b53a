// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

namespace engine {

// Keeps the started voices in a list and ages them by the time given to advance(), so playback can
// be followed without producing sound. play() first makes room, then appends the voice under a
// handle from a counter that starts at 1, which leaves 0 to mean refused. The other calls look the
// handle up in the list; a voice that has ended is no longer found, so stop() and setVolume() then
// change nothing and volumeOf() gives 0.
AudioBackend::Voice SilentAudioBackend::play(const std::shared_ptr<const AudioClip>& clip,
                                             const VoiceParams& params) {
    if (!clip || clip->frameCount() == 0) return 0;
    if (params.crowd) {
        const auto crowd =
            std::count_if(voices_.begin(), voices_.end(), [](const Playing& p) { return p.crowd; });
        if (crowd >= kCrowdVoices) {
            // A loop counts its volume, a one-shot its volume times the share left: 0.8 at 1.5 s
            // of 2 s counts 0.2 and gives way before a loop at 0.3.
            const auto left = [](const Playing& p) {
                return p.loop ? p.volume : p.volume * (1.0 - p.elapsed / p.length);
            };
            auto least = voices_.end();
            for (auto it = voices_.begin(); it != voices_.end(); ++it)
                if (it->crowd && (least == voices_.end() || left(*it) < left(*least))) least = it;
            voices_.erase(least);
        }
    }
    if (voices_.size() >= static_cast<std::size_t>(kChannels)) {
        // The oldest one-shot goes; the oldest loop only when no one-shot is left.
        const auto oneShot =
            std::find_if(voices_.begin(), voices_.end(), [](const Playing& p) { return !p.loop; });
        voices_.erase(oneShot == voices_.end() ? voices_.begin() : oneShot);
    }
    const Voice voice = nextVoice_++;
    // The lower limit also keeps the divisor below above zero.
    const double pitch = std::clamp(static_cast<double>(params.pitch), 0.25, 4.0);
    voices_.push_back({voice, clip->length() / pitch, 0.0, std::clamp(params.volume, 0.0f, 1.0f),
                       params.loop, params.crowd});
    return voice;
}

void SilentAudioBackend::stop(Voice voice) {
    std::erase_if(voices_, [voice](const Playing& p) { return p.voice == voice; });
}

void SilentAudioBackend::setVolume(Voice voice, float volume) {
    if (const std::size_t i = indexOf(voice); i < voices_.size())
        voices_[i].volume = std::clamp(volume, 0.0f, 1.0f);
}

bool SilentAudioBackend::isPlaying(Voice voice) const {
    return indexOf(voice) < voices_.size();
}

float SilentAudioBackend::volumeOf(Voice voice) const {
    const std::size_t i = indexOf(voice);
    return i < voices_.size() ? voices_[i].volume : 0.0f;
}

void SilentAudioBackend::advance(float unscaledSeconds) {
    for (Playing& p : voices_) p.elapsed += unscaledSeconds;
    std::erase_if(voices_, [](const Playing& p) { return !p.loop && p.elapsed >= p.length; });
}

std::size_t SilentAudioBackend::indexOf(Voice voice) const {
    const auto it = std::find_if(voices_.begin(), voices_.end(),
                                 [voice](const Playing& p) { return p.voice == voice; });
    return static_cast<std::size_t>(it - voices_.begin());
}

}  // namespace engine
