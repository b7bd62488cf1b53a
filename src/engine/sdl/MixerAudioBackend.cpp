// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/MixerAudioBackend.h"

#include <SDL.h>

#include <span>
#include <string>

#include "engine/audio/Mixer.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Plays sound by letting SDL's audio thread pull samples from one Mixer, while the program's calls
// change that same mixer under the device lock, so the two never overlap. The factory starts SDL's
// audio subsystem before it opens the device; if either step fails, it logs SDL's error and
// returns a silent backend.
constexpr Uint16 kBufferFrames = 1024;

// Holds the device's lock, so that the audio thread is not inside the mixer.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

class MixerAudioBackend final : public AudioBackend {
public:
    MixerAudioBackend() = default;

    ~MixerAudioBackend() override {
        // Closing the device first ends the callbacks, so fill() cannot run on a mixer_ already
        // destroyed. device_ is 0 when open() failed.
        if (device_ != 0) SDL_CloseAudioDevice(device_);
        // Balances the SDL_InitSubSystem() in createMixerAudioBackend(), also when open() failed.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }

    // Opens the device paused, then lets it run; false (with SDL's error) when none opens.
    bool open() {
        SDL_AudioSpec want{};
        want.freq = Mixer::kRate;
        want.format = AUDIO_S16SYS;
        want.channels = Mixer::kOutputChannels;
        // Counted in frames, not bytes: 1024 frames at 44.1 kHz last about 23 ms.
        want.samples = kBufferFrames;
        want.callback = &MixerAudioBackend::fill;
        want.userdata = this;
        SDL_AudioSpec have{};
        // Null asks for the default output device. The last 0 allows no change of format, so SDL
        // converts and fill() gets exactly what `want` says.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) return false;
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    const char* name() const override { return "mixer"; }

    Voice play(const std::shared_ptr<const AudioClip>& clip, const VoiceParams& params) override {
        const DeviceLock lock(device_);
        return mixer_.play(clip, params);
    }

    void stop(Voice voice) override {
        const DeviceLock lock(device_);
        mixer_.stop(voice);
    }

    void setVolume(Voice voice, float volume) override {
        const DeviceLock lock(device_);
        mixer_.setVolume(voice, volume);
    }

    bool isPlaying(Voice voice) const override {
        // Queries lock too, since the audio thread may be changing the voices meanwhile.
        const DeviceLock lock(device_);
        return mixer_.isPlaying(voice);
    }

    float volumeOf(Voice voice) const override {
        const DeviceLock lock(device_);
        return mixer_.volumeOf(voice);
    }

    // The device keeps its own time.
    void advance(float) override {}

private:
    // On SDL's audio thread, with the device locked.
    static void SDLCALL fill(void* self, Uint8* stream, int bytes) {
        // SDL gives the length in bytes over both channels: 1024 stereo frames are 4096 bytes, so
        // the mixer gets 2048 samples.
        auto* samples = reinterpret_cast<std::int16_t*>(stream);
        static_cast<MixerAudioBackend*>(self)->mixer_.render(std::span<std::int16_t>(
            samples, static_cast<std::size_t>(bytes) / sizeof(std::int16_t)));
    }

    SDL_AudioDeviceID device_ = 0;
    Mixer mixer_;
};

}  // namespace

std::unique_ptr<AudioBackend> createMixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::error(std::string("No audio: ") + SDL_GetError() + "; sounds stay silent");
        return std::make_unique<SilentAudioBackend>();
    }
    auto backend = std::make_unique<MixerAudioBackend>();
    if (!backend->open()) {
        Log::error(std::string("No audio device opened: ") + SDL_GetError() +
                   "; sounds stay silent");
        backend.reset();
        return std::make_unique<SilentAudioBackend>();
    }
    return backend;
}

}  // namespace engine
