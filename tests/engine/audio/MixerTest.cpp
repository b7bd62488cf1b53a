// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SilentAudioBackend.h"

using namespace engine;

namespace {

constexpr std::size_t kLatency = 225;  // the limiter's look-ahead and its true-peak reading
constexpr float kGain = Mixer::kMasterGain;

std::shared_ptr<const AudioClip> clipOf(std::vector<std::int16_t> samples, int rate = Mixer::kRate,
                                        int channels = 1,
                                        std::optional<AudioClip::Loop> loop = std::nullopt) {
    return std::make_shared<const AudioClip>("clip", rate, channels, std::move(samples), loop);
}

std::vector<std::int16_t> constant(std::size_t frames, std::int16_t value) {
    return std::vector<std::int16_t>(frames, value);
}

// The left channel of the next `frames` frames.
std::vector<int> renderLeft(Mixer& mixer, std::size_t frames) {
    std::vector<std::int16_t> out(frames * Mixer::kOutputChannels);
    mixer.render(out);
    std::vector<int> left;
    for (std::size_t i = 0; i < out.size(); i += Mixer::kOutputChannels) left.push_back(out[i]);
    return left;
}

int largestStep(const std::vector<int>& s) {
    int step = 0;
    for (std::size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

}  // namespace

TEST(Mixer, ASingleSoundComesOutAtItsVolumeInBothChannels) {
    Mixer mixer;
    std::vector<std::int16_t> ramp(1000);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i * 8);
    mixer.play(clipOf(ramp), {.volume = 0.5f});
    std::vector<std::int16_t> out(2 * 2000);
    mixer.render(out);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        const std::size_t at = 2 * (i + kLatency);
        ASSERT_NEAR(out[at], ramp[i] / 2 * kGain, 1) << i;
        ASSERT_EQ(out[at + 1], out[at]);
    }
    EXPECT_EQ(out[2 * (kLatency + ramp.size() + 5)], 0);
}

TEST(Mixer, ClipsAtOtherRatesAndInStereoKeepTheirLengthAndSides) {
    Mixer mixer;
    const auto v = mixer.play(clipOf(constant(1000, 4000), 22050), {.volume = 1.0f});
    EXPECT_TRUE(mixer.isPlaying(v));
    const std::vector<int> left = renderLeft(mixer, 1999);
    EXPECT_TRUE(mixer.isPlaying(v));
    EXPECT_EQ(left[kLatency + 1000], 4000 * kGain);
    renderLeft(mixer, 1);
    EXPECT_FALSE(mixer.isPlaying(v));

    std::vector<std::int16_t> sides;
    for (int i = 0; i < 500; ++i) sides.insert(sides.end(), {2000, -1000});
    mixer.play(clipOf(sides, Mixer::kRate, 2), {.volume = 1.0f});
    std::vector<std::int16_t> out(2 * 600);
    mixer.render(out);
    EXPECT_EQ(out[2 * (kLatency + 100)], 2000 * kGain);
    EXPECT_EQ(out[2 * (kLatency + 100) + 1], -1000 * kGain);
}

TEST(Mixer, ALoopRepeatsItsMarkedPartWithoutTheOpening) {
    // Frames 0..3 open the clip once; 4..7 repeat.
    const std::vector<std::int16_t> samples{100, 200, 300, 400, 1000, 2000, 3000, 4000};
    Mixer mixer;
    const auto v = mixer.play(clipOf(samples, Mixer::kRate, 1, AudioClip::Loop{4, 8}),
                              {.volume = 1.0f, .loop = true});
    const std::vector<int> left = renderLeft(mixer, kLatency + 16);
    std::vector<int> heard(left.begin() + kLatency, left.end());
    for (int& s : heard) s = static_cast<int>(s / kGain);
    EXPECT_EQ(heard, (std::vector<int>{100, 200, 300, 400, 1000, 2000, 3000, 4000, 1000, 2000, 3000,
                                       4000, 1000, 2000, 3000, 4000}));
    EXPECT_TRUE(mixer.isPlaying(v));
    mixer.stop(v);
    EXPECT_FALSE(mixer.isPlaying(v));
}

TEST(Mixer, StopsAndVolumeChangesGlideInsteadOfStepping) {
    Mixer mixer;
    const auto v = mixer.play(clipOf(constant(44100, 6000)), {.volume = 1.0f, .loop = true});
    renderLeft(mixer, 1000);
    mixer.setVolume(v, 0.25f);
    EXPECT_FLOAT_EQ(mixer.volumeOf(v), 0.25f);
    std::vector<int> heard = renderLeft(mixer, 1000);
    EXPECT_LE(largestStep(heard), 100);
    EXPECT_EQ(heard.back(), 6000 * 0.25f * kGain);

    mixer.stop(v);
    EXPECT_FLOAT_EQ(mixer.volumeOf(v), 0.0f);
    heard = renderLeft(mixer, 1000);
    EXPECT_LE(largestStep(heard), 100);
    EXPECT_EQ(heard.back(), 0);
    for (const float volume : {-1.0f, 2.0f}) {
        const auto w = mixer.play(clipOf(constant(100, 1)), {.volume = volume});
        EXPECT_FLOAT_EQ(mixer.volumeOf(w), std::clamp(volume, 0.0f, 1.0f));
    }
    EXPECT_EQ(mixer.play(nullptr, {.volume = 1.0f}), 0u);
    EXPECT_EQ(mixer.play(clipOf({}), {.volume = 1.0f}), 0u);
}

TEST(Mixer, ManyLoudSoundsAtOnceNeverReachFullScale) {
    Mixer mixer;
    std::vector<std::int16_t> square(4410);
    for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 50) % 2 ? 30000 : -30000;
    for (int i = 0; i < 16; ++i) mixer.play(clipOf(square), {.volume = 1.0f});
    std::vector<std::int16_t> out(2 * 6000);
    mixer.render(out);
    int peak = 0;
    for (const std::int16_t s : out) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 32767 * 0.85);  // under the −1.5 dBFS ceiling
    // The square's edges overshoot between the samples, so its samples stay
    // lower still; limited, not silenced.
    EXPECT_GT(peak, 32767 * 0.6);
}

// The mixer and the silent backend agree: when every channel is busy the
// oldest one-shot gives way, so a burst of effects never silences the music;
// only when every voice loops does the oldest loop go. Neither plays a clip
// without frames.
template <class Voices>
void checkStealing(Voices& voices) {
    const auto effect = clipOf(constant(44100, 10));
    const auto music = clipOf(constant(44100, 10));
    const AudioBackend::Voice song = voices.play(music, {.volume = 1.0f, .loop = true});
    std::vector<AudioBackend::Voice> effects;
    for (int i = 0; i < AudioBackend::kChannels + 2; ++i)
        effects.push_back(voices.play(effect, {.volume = 1.0f}));
    EXPECT_TRUE(voices.isPlaying(song));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(voices.isPlaying(effects[i])) << i;
    for (std::size_t i = 3; i < effects.size(); ++i) EXPECT_TRUE(voices.isPlaying(effects[i])) << i;

    std::vector<AudioBackend::Voice> loops;
    for (int i = 0; i < AudioBackend::kChannels + 1; ++i)
        loops.push_back(voices.play(music, {.volume = 1.0f, .loop = true}));
    EXPECT_FALSE(voices.isPlaying(song));
    EXPECT_FALSE(voices.isPlaying(loops.front()));
    EXPECT_TRUE(voices.isPlaying(loops.back()));

    EXPECT_EQ(voices.play(clipOf({}), {.volume = 1.0f}), 0u);
    EXPECT_EQ(voices.play(clipOf({}), {.volume = 1.0f, .loop = true}), 0u);
}

TEST(Mixer, TheOldestOneShotGivesWayWhenEveryChannelIsBusy) {
    Mixer mixer;
    checkStealing(mixer);
    SilentAudioBackend silent;
    checkStealing(silent);
}

// A crowd voice beyond kCrowdVoices takes the place of the one with the least
// left to hear: the quietest, or the one furthest through its clip. Voices
// outside the crowd are not counted.
template <class Voices, class Advance>
void checkCrowd(Voices& voices, Advance advanceHalfASecond) {
    const auto effect = clipOf(constant(44100, 10));
    const AudioBackend::Voice song =
        voices.play(clipOf(constant(100, 10)), {.volume = 1.0f, .loop = true});
    const AudioBackend::Voice old = voices.play(effect, {.volume = 1.0f, .crowd = true});
    advanceHalfASecond();
    const AudioBackend::Voice quiet = voices.play(effect, {.volume = 0.3f, .crowd = true});
    std::vector<AudioBackend::Voice> loud;
    for (int i = 0; i < AudioBackend::kCrowdVoices - 2; ++i)
        loud.push_back(voices.play(effect, {.volume = 1.0f, .crowd = true}));
    voices.play(effect, {.volume = 1.0f});  // not in the crowd
    EXPECT_TRUE(voices.isPlaying(quiet));
    loud.push_back(voices.play(effect, {.volume = 1.0f, .crowd = true}));
    EXPECT_FALSE(voices.isPlaying(quiet));
    EXPECT_TRUE(voices.isPlaying(old));  // half its clip left at full volume
    loud.push_back(voices.play(effect, {.volume = 1.0f, .crowd = true}));
    EXPECT_FALSE(voices.isPlaying(old));
    EXPECT_TRUE(voices.isPlaying(song));
    for (const AudioBackend::Voice v : loud) EXPECT_TRUE(voices.isPlaying(v));
}

TEST(Mixer, ACrowdOfEffectsIsHeldToItsNumber) {
    Mixer mixer;
    checkCrowd(mixer, [&] { renderLeft(mixer, 22050); });
    SilentAudioBackend silent;
    checkCrowd(silent, [&] { silent.advance(0.5f); });

    // The one that gives way glides out over 5 ms rather than stopping.
    Mixer glide;
    const auto effect = clipOf(constant(44100, 5000));
    for (int i = 0; i < AudioBackend::kCrowdVoices; ++i)
        glide.play(effect, {.volume = 1.0f / AudioBackend::kCrowdVoices, .crowd = true});
    renderLeft(glide, 1000);
    glide.play(clipOf(constant(44100, 0)), {.volume = 1.0f, .crowd = true});
    const std::vector<int> heard = renderLeft(glide, 1000);
    EXPECT_LE(largestStep(heard), 50);
    EXPECT_NEAR(heard.back(), 5000 * kGain * 5 / 6, 2);
}

// Equal power: a voice at the side is √2 louder there and silent on the other
// side; anywhere between, the two sides' powers add up to a centred voice's.
TEST(Mixer, APannedVoiceKeepsItsPowerAndAPitchedOneItsShape) {
    for (const float pan : {-1.0f, -0.6f, 0.0f, 0.3f, 1.0f}) {
        Mixer mixer;
        mixer.play(clipOf(constant(2000, 4000)), {.volume = 1.0f, .pan = pan});
        std::vector<std::int16_t> out(2 * 1000);
        mixer.render(out);
        const double left = out[2 * 900] / (4000.0 * kGain),
                     right = out[2 * 900 + 1] / (4000.0 * kGain);
        EXPECT_NEAR(left * left + right * right, 2.0, 0.002) << pan;
        EXPECT_EQ(left > right, pan < 0) << pan;
        EXPECT_TRUE(pan != 0 || left == right) << pan;
        EXPECT_TRUE(pan != -1 || std::abs(left - std::sqrt(2.0)) < 0.001) << left;
    }

    // An octave up, a ramp plays in half the frames and keeps its slope's shape.
    std::vector<std::int16_t> ramp(1000);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i * 4);
    Mixer mixer;
    const auto v = mixer.play(clipOf(ramp), {.volume = 1.0f, .pitch = 2.0f});
    std::vector<int> left = renderLeft(mixer, 499);
    EXPECT_TRUE(mixer.isPlaying(v));
    for (const int s : renderLeft(mixer, kLatency + 1)) left.push_back(s);
    EXPECT_FALSE(mixer.isPlaying(v));
    for (std::size_t i = 0; i < 499; ++i)
        ASSERT_NEAR(left[kLatency + i], 8 * static_cast<int>(i) * kGain, 1) << i;
}
