// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <set>
#include <vector>

#include "Effects.h"
#include "Music.h"
#include "Recipe.h"
#include "audio/MusicCatalogue.h"
#include "audio/SoundCatalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/platform/Resources.h"
#include "synth/Loudness.h"

using engine::AudioClip;
using soundgen::Recipe;

namespace {

// Every clip name of the listed effects.
std::vector<std::string> effectNames() {
    std::vector<std::string> out;
    for (const SoundEffect& e : kSoundEffects)
        for (const std::string& name : e.clipNames()) out.push_back(name);
    return out;
}

// Every track a listed music identifier names, each once.
std::vector<std::string> musicNames() {
    std::set<std::string> tracks;
    for (const MusicEntry& e : kMusicEntries)
        if (!e.track.empty()) tracks.insert(std::string(e.track));
    return {tracks.begin(), tracks.end()};
}

// Every name the catalogue gives for any listed effect, over enough draws to reach each variant.
std::set<std::string> effectsTheCatalogueAsksFor() {
    engine::Random::seed(5);
    std::set<std::string> names;
    for (const SoundEffect& e : kSoundEffects)
        for (int i = 0; i < 200; ++i) names.insert(SoundCatalogue::effectName(e.id));
    return names;
}

std::set<std::string> tracksTheCatalogueAsksFor() {
    std::set<std::string> names;
    for (const MusicEntry& e : kMusicEntries) {
        const std::string track = MusicCatalogue::trackName(e.id);
        if (!track.empty()) names.insert(track);
    }
    return names;
}

// One failure naming each clip asked for but not made, and each made but asked for by nothing.
void expectMadeExactlyWhatIsAskedFor(const char* kind, const std::set<std::string>& asked,
                                     const std::vector<Recipe>& recipes) {
    std::set<std::string> made;
    for (const Recipe& r : recipes) made.insert(r.name);
    for (const std::string& name : asked)
        EXPECT_TRUE(made.count(name))
            << kind << " \"" << name << "\" is asked for by the catalogue but not generated";
    for (const std::string& name : made)
        EXPECT_TRUE(asked.count(name))
            << kind << " \"" << name << "\" is generated but the catalogue never asks for it";
}

// The most an effect's first and last sample may be off silence after the
// lossy coding (about -60 dBFS).
constexpr int kSilentEdge = 32;
// How far below the rendered music (dB) the Ogg Vorbis coding noise stays.
constexpr double kMusicCodingSnr = 15.0;

// The loudness a listener may find between any two clips of one kind.
constexpr double kLoudnessTolerance = 1.5;

float peakOf(const AudioClip& clip) {
    int p = 0;
    // Widened to int before abs, since the magnitude of -32768 does not fit in 16 bits.
    for (const std::int16_t s : clip.samples()) p = std::max(p, std::abs(static_cast<int>(s)));
    return static_cast<float>(p) / 32767.0f;
}

// Frames [from, to) of a mono clip, as the generator's sound type.
soundgen::Sound soundOf(const AudioClip& clip, std::size_t from, std::size_t to) {
    // Zero seconds of silence gives an empty sound that already has the right rate; the samples
    // are then appended, scaled to -1 up to just under 1. Frame numbers serve as sample indices,
    // which holds for one channel alone, and `to` must not exceed the frame count.
    soundgen::Sound s = soundgen::Sound::silence(clip.sampleRate(), 0.0);
    for (std::size_t i = from; i < to; ++i) s.samples.push_back(clip.samples()[i] / 32768.0f);
    return s;
}

// The share of the sound's energy between `low` and `high` Hz: the spectra of
// its 1024-sample stretches (Hann-windowed, half overlapping), summed.
double bandShare(const soundgen::Sound& sound, double low, double high) {
    constexpr std::size_t kSize = 1024;
    std::vector<double> window(kSize);
    for (std::size_t i = 0; i < kSize; ++i)
        window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kSize);
    double band = 0, all = 0;
    for (std::size_t at = 0; at + kSize <= sound.samples.size(); at += kSize / 2)
        for (std::size_t k = 1; k < kSize / 2; ++k) {
            double re = 0, im = 0;
            for (std::size_t i = 0; i < kSize; ++i) {
                const double x = sound.samples[at + i] * window[i];
                const double angle = 2 * std::numbers::pi * static_cast<double>(k * i % kSize) /
                                     static_cast<double>(kSize);
                re += x * std::cos(angle);
                im -= x * std::sin(angle);
            }
            const double energy = re * re + im * im;
            const double hz = static_cast<double>(k) * sound.rate / kSize;
            all += energy;
            if (hz >= low && hz < high) band += energy;
        }
    return all > 0 ? band / all : 0;
}

class GeneratedSounds : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::setRoot(PJ_GENERATED_RESOURCES); }
    // The root is static, so tests outside this fixture would otherwise look among the generated
    // files.
    void TearDown() override { engine::Resources::setRoot(engine::Resources::defaultRoot()); }
};

}  // namespace

// The rendered effects start and end on silence exactly; their files keep
// the length, and the coding noise at the ends stays below hearing.
TEST_F(GeneratedSounds, EveryEffectIsAShortMonoClipThatStartsAndEndsOnSilence) {
    for (const soundgen::Recipe& recipe : soundgen::effectRecipes()) {
        SCOPED_TRACE(recipe.name);
        const soundgen::Sound sound = recipe.render();
        EXPECT_EQ(sound.samples.front(), 0.0f);
        EXPECT_EQ(sound.samples.back(), 0.0f);
        std::string error;
        const auto clip = AudioClip::load("Sounds/Effects/" + recipe.name, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_TRUE(clip->sampleRate() == 22050 || clip->sampleRate() == 44100);
        EXPECT_EQ(clip->sampleRate(), sound.rate);
        EXPECT_EQ(clip->frameCount(), sound.samples.size());
        EXPECT_GE(clip->length(), 0.15f);
        EXPECT_LE(clip->length(), 0.8f);
        // Room above every clip, so that one sound alone is not bent by the mix's limiter
        // much and none is cut at full scale.
        EXPECT_LT(peakOf(*clip), std::pow(10.0f, -2.0f / 20.0f));
        EXPECT_LE(std::abs(clip->samples().front()), kSilentEdge);
        EXPECT_LE(std::abs(clip->samples().back()), kSilentEdge);
    }
}

// Measured on the files as they are played: every effect in its loudest 400 ms,
// every track over the part that repeats.
TEST_F(GeneratedSounds, EveryClipOfAKindIsEquallyLoud) {
    for (const std::string& name : effectNames()) {
        std::string error;
        const auto clip = AudioClip::load("Sounds/Effects/" + name, error);
        ASSERT_TRUE(clip) << name << ": " << error;
        EXPECT_NEAR(soundgen::loudestWindowLufs(soundOf(*clip, 0, clip->frameCount())),
                    soundgen::kEffectLoudness, kLoudnessTolerance)
            << name;
    }
    for (const std::string& name : musicNames()) {
        std::string error;
        const auto clip = AudioClip::load("Sounds/Music/" + name, error);
        ASSERT_TRUE(clip) << name << ": " << error;
        EXPECT_NEAR(soundgen::integratedLufs(soundOf(*clip, clip->loop().start, clip->loop().end)),
                    soundgen::kMusicLoudness, kLoudnessTolerance)
            << name;
    }
}

TEST_F(GeneratedSounds, TheGeneratorMakesExactlyWhatTheCataloguesAskFor) {
    expectMadeExactlyWhatIsAskedFor("effect", effectsTheCatalogueAsksFor(),
                                    soundgen::effectRecipes());
    expectMadeExactlyWhatIsAskedFor("track", tracksTheCatalogueAsksFor(), soundgen::musicRecipes());
}

TEST_F(GeneratedSounds, EveryNameTheCatalogueGivesHasAClip) {
    for (const std::string& name : effectsTheCatalogueAsksFor())
        EXPECT_TRUE(engine::Resources::resolve("Sounds/Effects/" + name, {"ogg"})) << name;
    for (const std::string& name : tracksTheCatalogueAsksFor())
        EXPECT_TRUE(engine::Resources::resolve("Sounds/Music/" + name, {"ogg"})) << name;
}

// The tracks as rendered, before the lossy file: the fade-in is exact there.
TEST_F(GeneratedSounds, MusicFadesInOnceThenRepeatsThePartAfterTheFade) {
    for (const soundgen::Recipe& recipe : soundgen::musicRecipes()) {
        SCOPED_TRACE(recipe.name);
        const soundgen::Sound sound = recipe.render();
        const std::vector<float>& s = sound.samples;
        const std::size_t lap = s.size() - sound.loopStart;
        EXPECT_NEAR(static_cast<double>(sound.loopStart) / sound.rate, 0.5, 0.01);
        EXPECT_EQ(s.front(), 0.0f);
        for (std::size_t i = 0; i < sound.loopStart; ++i)
            ASSERT_LE(std::abs(s[i]), std::abs(s[i + lap]) + 1e-6f) << i;
        EXPECT_LT(std::abs(s[sound.loopStart / 10]), std::abs(s[sound.loopStart / 10 + lap]) / 2);
    }
}

// The files as they are played: the rendered track's loop, close to the
// rendered sound, and no step at the seam.
TEST_F(GeneratedSounds, MusicFilesKeepTheLoopAndLoopWithNoStepAtTheSeam) {
    for (const soundgen::Recipe& recipe : soundgen::musicRecipes()) {
        SCOPED_TRACE(recipe.name);
        std::string error;
        const auto clip = AudioClip::load("Sounds/Music/" + recipe.name, error);
        ASSERT_TRUE(clip) << error;
        const soundgen::Sound sound = recipe.render();
        const auto& s = clip->samples();
        const AudioClip::Loop loop = clip->loop();
        const std::size_t lap = loop.end - loop.start;
        EXPECT_GE(static_cast<double>(lap) / clip->sampleRate(), 30.0);
        EXPECT_LE(static_cast<double>(lap) / clip->sampleRate(), 60.0);
        EXPECT_EQ(clip->sampleRate(), sound.rate);
        ASSERT_EQ(clip->frameCount(), sound.samples.size());
        EXPECT_EQ(loop.start, sound.loopStart);
        EXPECT_EQ(loop.end, clip->frameCount());
        EXPECT_LT(peakOf(*clip), std::pow(10.0f, -3.0f / 20.0f));

        // What the encoding took away is far below the music.
        double signal = 0, noise = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double rendered = sound.samples[i] * 32767.0;
            signal += rendered * rendered;
            noise += (s[i] - rendered) * (s[i] - rendered);
        }
        EXPECT_GT(10 * std::log10(signal / noise), kMusicCodingSnr);

        // The jump from the last sample back to the loop's start is no bigger
        // than the steps the music takes anyway.
        std::vector<int> steps;
        for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100),
                         steps.end());
        const int p99 = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(s[loop.start] - s.back()), p99);
    }
}

// A touch on the background is soft and tonal: next to nothing in the band
// from 2 to 5 kHz, where a hiss would be sharpest.
TEST_F(GeneratedSounds, TheBackgroundsTouchHasLittleInTheBrightBand) {
    for (const soundgen::Recipe& recipe : soundgen::effectRecipes()) {
        if (!recipe.name.starts_with("Back_")) continue;
        EXPECT_LE(bandShare(recipe.render(), 2000, 5000), 0.05) << recipe.name;
    }
}

TEST_F(GeneratedSounds, RenderingIsDeterministic) {
    const auto recipes = soundgen::effectRecipes();
    for (const auto& r : recipes) {
        // The names must match recipes exactly, as all others are skipped. Rendering twice in one
        // process shows any state, such as a random sequence, that carries over from the first
        // render; the samples are compared bit for bit in value, with no tolerance.
        if (r.name != "Disintegration_3" && r.name != "Back_1" && r.name != "Star_2") continue;
        EXPECT_EQ(r.render().samples, r.render().samples) << r.name;
    }
}
