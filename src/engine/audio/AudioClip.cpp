#include "engine/audio/AudioClip.h"

#include "engine/audio/Decoders.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels,
                     std::vector<std::int16_t> samples, std::optional<Loop> loop)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : 1),
      channels_(channels > 0 ? channels : 1),
      samples_(std::move(samples)),
      loop_{0, frameCount()} {
    if (loop && loop->start < loop->end && loop->end <= frameCount()) loop_ = *loop;
}

std::shared_ptr<const AudioClip> AudioClip::decode(std::span<const std::uint8_t> bytes,
                                                   std::string name, std::string& error) {
    std::optional<audio_detail::Decoded> d;
    if (audio_detail::looksLikeWav(bytes))
        d = audio_detail::decodeWav(bytes, error);
    else if (audio_detail::looksLikeOgg(bytes))
        d = audio_detail::decodeOgg(bytes, error);
    else
        error = "neither WAV nor Ogg";
    if (!d) return nullptr;
    return std::make_shared<const AudioClip>(std::move(name), d->sampleRate, d->channels,
                                             std::move(d->samples), d->loop);
}

std::shared_ptr<const AudioClip> AudioClip::load(std::string_view path) {
    const auto file = Resources::resolve(path, {"wav", "ogg"});
    if (!file) return nullptr;
    const std::vector<std::uint8_t> bytes =
        Resources::readFile(*file).value_or(std::vector<std::uint8_t>{});
    std::string error;
    auto clip = decode(bytes, file->stem().string(), error);
    if (!clip) Log::error("Audio clip " + file->string() + " does not decode: " + error);
    return clip;
}

}  // namespace engine
