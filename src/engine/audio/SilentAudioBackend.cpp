/*
 * Keeps the playing voices in start order and ages them by the time given to advance, which drops
 * a one-shot once its age reaches its clip's length. play appends a voice under a new id, and the
 * other calls look it up by that id. An id that has ended or was stopped is not found, so changes
 * to it do nothing and queries give false or zero.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

namespace engine {

AudioBackend::Voice SilentAudioBackend::play(const std::shared_ptr<const AudioClip>& clip,
                                             float volume, bool loop) {
    // Ids start at 1, which leaves 0 to mean that nothing was started.
    if (!clip || clip->frameCount() == 0) return 0;
    // The oldest one-shot gives way; the oldest loop goes when only loops are playing.
    if (voices_.size() >= static_cast<std::size_t>(kChannels)) {
        const auto oneShot =
            std::find_if(voices_.begin(), voices_.end(), [](const Playing& p) { return !p.loop; });
        voices_.erase(oneShot == voices_.end() ? voices_.begin() : oneShot);
    }
    const Voice voice = nextVoice_++;
    voices_.push_back({voice, clip->length(), 0.0, std::clamp(volume, 0.0f, 1.0f), loop});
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
