// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/AudioClip.h"

#include "engine/audio/Decoders.h"
#include "engine/platform/Resources.h"

namespace engine {

// Holds decoded samples and builds clips from files or bytes. load() checks and resolves the path,
// reads the file and hands its bytes to decode(), which picks a decoder and constructs the clip; a
// failure at any stage gives null and a reason. A rate or channel count below 1 becomes 1, so that
// length() and frameCount() never divide by zero. loop_ must stay declared after samples_ and
// channels_, since its initialiser calls frameCount().
AudioClip::AudioClip(std::string name, int sampleRate, int channels,
                     std::vector<std::int16_t> samples, std::optional<Loop> loop)
    : name_(std::move(name)),
      sampleRate_(sampleRate > 0 ? sampleRate : 1),
      channels_(channels > 0 ? channels : 1),
      samples_(std::move(samples)),
      loop_{0, frameCount()} {
    // With 1000 frames, a loop of 200 to 1000 is taken; 200 to 1001 or 500 to 500 leaves the whole
    // clip repeating.
    if (loop && loop->start < loop->end && loop->end <= frameCount()) loop_ = *loop;
}

std::shared_ptr<const AudioClip> AudioClip::decode(std::span<const std::uint8_t> bytes,
                                                   std::string name, std::string& error) {
    std::optional<audio_detail::Decoded> d;
    // The content decides, not the extension, so WAV data in an .ogg file still decodes.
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

std::shared_ptr<const AudioClip> AudioClip::load(std::string_view path, std::string& error) {
    // Comes before resolve(), so a path leading outside is never looked up.
    if (!Resources::isSafePath(path)) {
        error = "the path leads outside the resource root";
        return nullptr;
    }
    const auto file = Resources::resolve(path, {"wav", "ogg"});
    if (!file) {
        error = "no .wav or .ogg file under " + Resources::root().string();
        return nullptr;
    }
    const auto bytes = Resources::readFile(*file);
    if (!bytes) {
        error = file->string() + " cannot be read";
        return nullptr;
    }
    // The decoder's reason is kept apart, so it can be joined to the file's path and the caller's
    // `error` stays untouched on success.
    std::string why;
    auto clip = decode(*bytes, file->stem().string(), why);
    if (!clip) error = file->string() + " does not decode: " + why;
    return clip;
}

}  // namespace engine
