#include "engine/sdl/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kWantedRate = 44100;
constexpr int kWantedChannels = 2;
constexpr int kBufferFrames = 1024;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class MixerAudioBackend final : public AudioBackend {
public:
    MixerAudioBackend(int rate, Uint16 format, int channels)
        : rate_(rate), format_(format), channels_(channels), owners_(kChannels, 0) {}

    ~MixerAudioBackend() override {
        Mix_HaltChannel(-1);
        for (auto& [clip, converted] : converted_) Mix_FreeChunk(converted.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    const char* name() const override { return "mixer"; }

    Voice play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override {
        Mix_Chunk* chunk = chunkFor(clip);
        if (!chunk) return 0;
        int channel = freeChannel();
        if (channel < 0) {
            channel = oldestChannel();
            Mix_HaltChannel(channel);
        }
        // Volume before start, so the first samples already sound at it.
        Mix_Volume(channel, mixerVolume(volume));
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            Log::error(std::string("Could not play ") + clip->name() + ": " + Mix_GetError());
            owners_[static_cast<std::size_t>(channel)] = 0;
            return 0;
        }
        const Voice voice = nextVoice_++;
        owners_[static_cast<std::size_t>(channel)] = voice;
        return voice;
    }

    void stop(Voice voice) override {
        if (const int channel = channelOf(voice); channel >= 0) {
            Mix_HaltChannel(channel);
            owners_[static_cast<std::size_t>(channel)] = 0;
        }
    }

    void setVolume(Voice voice, float volume) override {
        if (const int channel = channelOf(voice); channel >= 0)
            Mix_Volume(channel, mixerVolume(volume));
    }

    bool isPlaying(Voice voice) const override { return channelOf(voice) >= 0; }

    float volumeOf(Voice voice) const override {
        const int channel = channelOf(voice);
        return channel < 0 ? 0.0f : static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
    }

    void advance(float) override {}

private:
    struct Converted {
        std::shared_ptr<const AudioClip> clip;  // keeps the key's address unique
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };

    // The channel the voice still holds and sounds on, else -1.
    int channelOf(Voice voice) const {
        if (voice == 0) return -1;
        for (int c = 0; c < kChannels; ++c)
            if (owners_[static_cast<std::size_t>(c)] == voice) return Mix_Playing(c) ? c : -1;
        return -1;
    }

    int freeChannel() const {
        for (int c = 0; c < kChannels; ++c)
            if (!Mix_Playing(c)) return c;
        return -1;
    }

    // Voices are numbered in start order, so the oldest holds the smallest number.
    // (Mix_GroupOldest compares millisecond start ticks and picks the newest of a
    // tie, which is wrong for voices started in the same frame.)
    int oldestChannel() const {
        int oldest = 0;
        for (int c = 1; c < kChannels; ++c)
            if (owners_[static_cast<std::size_t>(c)] < owners_[static_cast<std::size_t>(oldest)])
                oldest = c;
        return oldest;
    }

    Mix_Chunk* chunkFor(const std::shared_ptr<const AudioClip>& clip) {
        if (!clip) return nullptr;
        if (const auto it = converted_.find(clip.get()); it != converted_.end())
            return it->second.chunk;
        SDL_AudioCVT cvt;
        const int built =
            SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()),
                              clip->sampleRate(), format_, static_cast<Uint8>(channels_), rate_);
        if (built < 0) {
            Log::error(std::string("Could not convert ") + clip->name() + ": " + SDL_GetError());
            return nullptr;
        }
        const std::size_t length = clip->samples().size() * sizeof(std::int16_t);
        const auto growth = static_cast<std::size_t>(std::max(cvt.len_mult, 1));
        if (length == 0 || length > static_cast<std::size_t>(INT_MAX) / growth) return nullptr;
        Converted c;
        c.clip = clip;
        c.bytes.resize(length * growth);
        std::memcpy(c.bytes.data(), clip->samples().data(), length);
        std::size_t converted = length;
        if (built == 1) {
            cvt.buf = c.bytes.data();
            cvt.len = static_cast<int>(length);
            if (SDL_ConvertAudio(&cvt) != 0) {
                Log::error(std::string("Could not convert ") + clip->name() + ": " +
                           SDL_GetError());
                return nullptr;
            }
            converted = static_cast<std::size_t>(cvt.len_cvt);
        }
        c.bytes.resize(converted);
        c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(converted));
        if (!c.chunk) return nullptr;
        Mix_Chunk* chunk = c.chunk;
        converted_.emplace(clip.get(), std::move(c));
        return chunk;
    }

    int rate_;
    Uint16 format_;
    int channels_;
    std::vector<Voice> owners_;  // the voice each channel was last given
    Voice nextVoice_ = 1;
    std::unordered_map<const AudioClip*, Converted> converted_;
};

}  // namespace

std::unique_ptr<AudioBackend> createMixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::error(std::string("No audio: ") + SDL_GetError() + "; sounds stay silent");
        return std::make_unique<SilentAudioBackend>();
    }
    if (Mix_OpenAudioDevice(kWantedRate, AUDIO_S16SYS, kWantedChannels, kBufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
        0) {
        Log::error(std::string("No audio device opened: ") + Mix_GetError() +
                   "; sounds stay silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        return std::make_unique<SilentAudioBackend>();
    }
    Mix_AllocateChannels(AudioBackend::kChannels);
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    return std::make_unique<MixerAudioBackend>(rate, format, channels);
}

}  // namespace engine
