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
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i * 16);
    mixer.play(clipOf(ramp), {.volume = 0.5f});
    std::vector<std::int16_t> out(2 * 2000);
    mixer.render(out);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        const std::size_t at = 2 * (i + kLatency);
        ASSERT_NEAR(out[at], ramp[i] / 2, 1) << i;
        ASSERT_EQ(out[at + 1], out[at]);
    }
    EXPECT_EQ(out[2 * (kLatency + ramp.size() + 5)], 0);
}

TEST(Mixer, ClipsAtOtherRatesAndInStereoKeepTheirLengthAndSides) {
    Mixer mixer;
    const auto v = mixer.play(clipOf(constant(1000, 8000), 22050), {.volume = 1.0f});
    EXPECT_TRUE(mixer.isPlaying(v));
    const std::vector<int> left = renderLeft(mixer, 1999);
    EXPECT_TRUE(mixer.isPlaying(v));
    EXPECT_EQ(left[kLatency + 1000], 8000);
    renderLeft(mixer, 1);
    EXPECT_FALSE(mixer.isPlaying(v));

    std::vector<std::int16_t> sides;
    for (int i = 0; i < 500; ++i) sides.insert(sides.end(), {4000, -2000});
    mixer.play(clipOf(sides, Mixer::kRate, 2), {.volume = 1.0f});
    std::vector<std::int16_t> out(2 * 600);
    mixer.render(out);
    EXPECT_EQ(out[2 * (kLatency + 100)], 4000);
    EXPECT_EQ(out[2 * (kLatency + 100) + 1], -2000);
}

TEST(Mixer, ALoopRepeatsItsMarkedPartWithoutTheOpening) {
    // Frames 0..3 open the clip once; 4..7 repeat.
    const std::vector<std::int16_t> samples{100, 200, 300, 400, 1000, 2000, 3000, 4000};
    Mixer mixer;
    const auto v = mixer.play(clipOf(samples, Mixer::kRate, 1, AudioClip::Loop{4, 8}),
                              {.volume = 1.0f, .loop = true});
    const std::vector<int> left = renderLeft(mixer, kLatency + 16);
    const std::vector<int> heard(left.begin() + kLatency, left.end());
    EXPECT_EQ(heard, (std::vector<int>{100, 200, 300, 400, 1000, 2000, 3000, 4000, 1000, 2000, 3000,
                                       4000, 1000, 2000, 3000, 4000}));
    EXPECT_TRUE(mixer.isPlaying(v));
    mixer.stop(v);
    EXPECT_FALSE(mixer.isPlaying(v));
}

TEST(Mixer, StopsAndVolumeChangesGlideInsteadOfStepping) {
    Mixer mixer;
    const auto v = mixer.play(clipOf(constant(44100, 12000)), {.volume = 1.0f, .loop = true});
    renderLeft(mixer, 1000);
    mixer.setVolume(v, 0.25f);
    EXPECT_FLOAT_EQ(mixer.volumeOf(v), 0.25f);
    std::vector<int> heard = renderLeft(mixer, 1000);
    EXPECT_LE(largestStep(heard), 100);
    EXPECT_EQ(heard.back(), 3000);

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
