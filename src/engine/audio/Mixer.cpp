// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

// Sums the voices into a float buffer at the output rate, limits the sum and converts it to 16-bit
// stereo. play() appends a voice and may mark another as stopping; stop() sets the same mark, and
// setVolume() moves a target. What is heard changes in render(), where mixVoice() moves the gains
// and positions frame by frame and reports the voices that are done, which are then erased.
// Positions are fixed point: the whole part picks a clip frame, the low 32 bits blend towards the
// next.
constexpr int kFractionBits = 32;
constexpr std::uint64_t kOne = std::uint64_t{1} << kFractionBits;
constexpr double kFractionScale = 1.0 / static_cast<double>(kOne);
// A volume change or a stop takes this long from full volume to silence.
constexpr float kGlideSeconds = 0.005f;
// At 44100 Hz the 0.005 s are 220.5 frames, so the gain moves about 0.0045 per frame; a voice at
// 0.5 reaches silence in 111 frames.
constexpr float kGlidePerFrame = 1.0f / (kGlideSeconds * Mixer::kRate);
constexpr float kSampleScale = Mixer::kMasterGain / 32768.0f;

// Equal-power gains that leave a centred voice at unity on both sides.
std::pair<float, float> panGains(float pan) {
    // The formula gives 1 here only up to rounding. At pan 1 the angle is π/2, so left is about 0
    // and right about 1.414.
    if (pan == 0) return {1.0f, 1.0f};
    const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4;
    return {static_cast<float>(std::numbers::sqrt2 * std::cos(angle)),
            static_cast<float>(std::numbers::sqrt2 * std::sin(angle))};
}

// The min and max land exactly on the target without overshooting; mixVoice() needs that to
// recognise silence by comparing with 0.
float glide(float gain, float target) {
    if (gain < target) return std::min(target, gain + kGlidePerFrame);
    return std::max(target, gain - kGlidePerFrame);
}

}  // namespace

Mixer::Mixer() : limiter_(LimiterDef{.rate = kRate, .channels = kOutputChannels}) {}

AudioBackend::Voice Mixer::play(const std::shared_ptr<const AudioClip>& clip,
                                const VoiceParams& params) {
    // 0 stands for no voice, and nextVoice_ starts at 1 to keep clear of it.
    if (!clip || clip->frameCount() == 0) return 0;
    // Goes before the count: a crowd voice stopped here is no longer counted, so one new effect
    // does not push out a second voice needlessly.
    if (params.crowd) makeRoomInCrowd();
    const auto sounding =
        std::count_if(voices_.begin(), voices_.end(), [](const Playing& p) { return !p.stopping; });
    if (sounding >= AudioBackend::kChannels) {
        // The oldest one-shot, so that the music goes on under a burst of effects.
        auto oldest = std::find_if(voices_.begin(), voices_.end(),
                                   [](const Playing& p) { return !p.stopping && !p.loop; });
        if (oldest == voices_.end())
            oldest = std::find_if(voices_.begin(), voices_.end(),
                                  [](const Playing& p) { return !p.stopping; });
        // It stays in voices_ until its glide ends, so the vector can hold more than kChannels
        // entries for a few milliseconds.
        oldest->stopping = true;
    }
    const float v = std::clamp(params.volume, 0.0f, 1.0f);
    const double pitch = std::clamp(static_cast<double>(params.pitch), 0.25, 4.0);
    const auto [left, right] = panGains(params.pan);
    // The gain starts at the volume, so the clip's attack is not faded in. A 22050 Hz clip at
    // pitch 1 gets a step of half kOne: two output frames per clip frame.
    const Playing p{
        .voice = nextVoice_++,
        .clip = clip,
        .position = 0,
        .step = static_cast<std::uint64_t>(std::llround(pitch * clip->sampleRate() / kRate * kOne)),
        .volume = v,
        .gain = v,
        .left = left,
        .right = right,
        .loop = params.loop,
        .crowd = params.crowd,
        .stopping = false,
        .ended = false};
    voices_.push_back(p);
    return p.voice;
}

void Mixer::makeRoomInCrowd() {
    Playing* least = nullptr;
    double leastLeft = 0;
    int crowd = 0;
    for (Playing& p : voices_) {
        if (!p.crowd || p.stopping) continue;
        ++crowd;
        const double length = static_cast<double>(p.clip->frameCount()) * static_cast<double>(kOne);
        // A loop counts as wholly unheard however far it is. A one-shot at volume 0.8 with three
        // quarters played scores 0.2 and goes before one at 0.5 that has just begun; on a tie the
        // older one goes.
        const double share = p.loop ? 1.0 : 1.0 - static_cast<double>(p.position) / length;
        const double left = p.volume * share;
        if (!least || left < leastLeft) {
            least = &p;
            leastLeft = left;
        }
    }
    if (crowd >= AudioBackend::kCrowdVoices) least->stopping = true;
}

void Mixer::stop(AudioBackend::Voice voice) {
    if (Playing* p = find(voice)) p->stopping = true;
}

void Mixer::setVolume(AudioBackend::Voice voice, float volume) {
    if (Playing* p = find(voice)) p->volume = std::clamp(volume, 0.0f, 1.0f);
}

bool Mixer::isPlaying(AudioBackend::Voice voice) const {
    return find(voice) != nullptr;
}

float Mixer::volumeOf(AudioBackend::Voice voice) const {
    const Playing* p = find(voice);
    return p ? p->volume : 0.0f;
}

// Passes over stopping voices, so isPlaying() turns false at once while the tail still sounds, and
// a late setVolume() cannot revive it.
Mixer::Playing* Mixer::find(AudioBackend::Voice voice) {
    const auto it = std::find_if(voices_.begin(), voices_.end(), [voice](const Playing& p) {
        return p.voice == voice && !p.stopping;
    });
    return it == voices_.end() ? nullptr : &*it;
}

const Mixer::Playing* Mixer::find(AudioBackend::Voice voice) const {
    return const_cast<Mixer*>(this)->find(voice);
}

bool Mixer::mixVoice(Playing& p, std::size_t frames) {
    const AudioClip& clip = *p.clip;
    const std::int16_t* samples = clip.samples().data();
    const auto channels = static_cast<std::size_t>(clip.channels());
    // A mono clip feeds its one channel to both sides; of a clip with more than two, the first two
    // are heard.
    const std::size_t right = channels > 1 ? 1 : 0;
    const std::size_t length = clip.frameCount();
    const std::size_t loopStart = clip.loop().start;
    const std::size_t loopEnd = clip.loop().end;
    const std::size_t end = p.loop ? loopEnd : length;
    float* out = mix_.data();
    for (std::size_t f = 0; f < frames; ++f, out += kOutputChannels) {
        auto at = static_cast<std::size_t>(p.position >> kFractionBits);
        // The modulo covers steps longer than a whole lap and keeps the fraction, so the loop does
        // not drift. With a loop from 100 to 200, position 205.5 becomes 105.5. Frames before
        // loopStart play once, as an intro.
        if (p.loop && at >= loopEnd) {
            const std::uint64_t first = static_cast<std::uint64_t>(loopStart) << kFractionBits;
            const std::uint64_t lap = static_cast<std::uint64_t>(loopEnd - loopStart)
                                      << kFractionBits;
            p.position = first + (p.position - first) % lap;
            at = static_cast<std::size_t>(p.position >> kFractionBits);
        }
        p.gain = glide(p.gain, p.stopping ? 0.0f : p.volume);
        if (p.stopping && p.gain == 0.0f) return false;
        // Linear interpolation towards the next frame: across the seam of a
        // loop, into silence after a one-shot's end.
        std::size_t next = at + 1;
        if (next == end) next = p.loop ? loopStart : length;
        const auto t =
            static_cast<float>(static_cast<double>(p.position & (kOne - 1)) * kFractionScale);
        const auto sample = [&](std::size_t frame, std::size_t channel) {
            return frame < length ? static_cast<float>(samples[frame * channels + channel]) : 0.0f;
        };
        const float scale = p.gain * kSampleScale;
        const float a = sample(at, 0);
        out[0] += (a + (sample(next, 0) - a) * t) * scale * p.left;
        const float b = sample(at, right);
        out[1] += (b + (sample(next, right) - b) * t) * scale * p.right;
        p.position += p.step;
        // Tested right after the step, so a one-shot's position is inside the clip whenever the
        // loop body or the next block begins.
        if (!p.loop && (p.position >> kFractionBits) >= length) return false;
    }
    return true;
}

void Mixer::render(std::span<std::int16_t> out) {
    const std::size_t frames = out.size() / kOutputChannels;
    // Having no voices is not enough: the limiter's delay line may still hold the end of the last
    // sound, which has to be put out first.
    if (voices_.empty() && limiter_.atRest()) {
        std::fill(out.begin(), out.end(), std::int16_t{0});
        return;
    }
    mix_.assign(frames * kOutputChannels, 0.0f);
    for (Playing& p : voices_) p.ended = !mixVoice(p, frames);
    std::erase_if(voices_, [](const Playing& p) { return p.ended; });
    limiter_.process(mix_);
    for (std::size_t i = 0; i < mix_.size(); ++i)
        out[i] =
            static_cast<std::int16_t>(std::lround(std::clamp(mix_[i], -1.0f, 1.0f) * 32767.0f));
}

}  // namespace engine
