#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "Effects.h"
#include "Music.h"
#include "audio/MusicCatalogue.h"
#include "audio/SoundCatalogue.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/platform/Resources.h"

using engine::AudioClip;

namespace {

struct Family {
    const char* prefix;
    int variants;
};

constexpr Family kEffects[] = {
    {"Circle_", 4}, {"Hart_", 6},        {"Square_", 5}, {"Triangle_", 5}, {"Star_", 6},
    {"Bean_", 8},   {"Flower_", 5},      {"Laught_", 3}, {"Face_", 5},     {"Rotate_", 2},
    {"Suck_", 1},   {"Item_change_", 1}, {"Back_", 1},   {"Bubble_", 1},   {"Disintegration_", 5},
};

std::vector<std::string> effectNames() {
    std::vector<std::string> out;
    for (const Family& f : kEffects)
        for (int n = 1; n <= f.variants; ++n) out.push_back(f.prefix + std::to_string(n));
    return out;
}

float peakOf(const AudioClip& clip) {
    int p = 0;
    for (const std::int16_t s : clip.samples()) p = std::max(p, std::abs(static_cast<int>(s)));
    return static_cast<float>(p) / 32767.0f;
}

class GeneratedSounds : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::setRoot(PJ_GENERATED_RESOURCES); }
    void TearDown() override { engine::Resources::setRoot(engine::Resources::defaultRoot()); }
};

}  // namespace

TEST_F(GeneratedSounds, EveryEffectIsAShortSoftMonoClipWithQuietEdges) {
    for (const std::string& name : effectNames()) {
        SCOPED_TRACE(name);
        std::string error;
        const auto clip = AudioClip::load("Sounds/Effects/" + name, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_TRUE(clip->sampleRate() == 22050 || clip->sampleRate() == 44100);
        EXPECT_GE(clip->length(), 0.15f);
        EXPECT_LE(clip->length(), 0.8f);
        EXPECT_NEAR(peakOf(*clip), 0.5f, 0.02f);  // −6 dBFS
        EXPECT_EQ(clip->samples().front(), 0);
        EXPECT_EQ(clip->samples().back(), 0);
    }
}

TEST_F(GeneratedSounds, TheGeneratorMakesExactlyTheListedEffects) {
    std::vector<std::string> made;
    for (const auto& r : soundgen::effectRecipes()) made.push_back(r.name);
    std::vector<std::string> listed = effectNames();
    std::sort(made.begin(), made.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(made, listed);
}

TEST_F(GeneratedSounds, EveryNameTheCatalogueGivesHasAClip) {
    engine::Random::seed(5);
    for (const int type :
         {10, 20, 30, 40, 50, 60, 70, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700}) {
        std::set<std::string> names;
        for (int i = 0; i < 200; ++i)
            names.insert(SoundCatalogue::effectName(static_cast<SoundId>(type)));
        for (const std::string& name : names)
            EXPECT_TRUE(engine::Resources::resolve("Sounds/Effects/" + name, {"wav"})) << name;
    }
    for (const int type : {1, 10, 11, 20, 21, 30, 31, 40, 41})
        EXPECT_TRUE(engine::Resources::resolve(
            "Sounds/Music/" + MusicCatalogue::trackName(static_cast<MusicId>(type)), {"wav"}))
            << type;
}

TEST_F(GeneratedSounds, MusicLoopsAreLongAndHaveNoStepAtTheSeam) {
    for (const char* name : {"autumn_back", "autumn_play", "africa_back", "africa_play", "sea_back",
                             "sea_play", "winter_back", "winter_play"}) {
        SCOPED_TRACE(name);
        std::string error;
        const auto clip = AudioClip::load(std::string("Sounds/Music/") + name, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_GE(clip->length(), 30.0f);
        EXPECT_LE(clip->length(), 60.0f);
        EXPECT_NEAR(peakOf(*clip), 0.5f, 0.02f);
        // The jump from the last sample back to the first is no bigger than
        // the steps the music takes anyway.
        const auto& s = clip->samples();
        std::vector<int> steps;
        for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100),
                         steps.end());
        const int p99 = steps[steps.size() * 99 / 100];
        EXPECT_LE(std::abs(s.front() - s.back()), p99);
    }
}

TEST_F(GeneratedSounds, RenderingIsDeterministic) {
    const auto recipes = soundgen::effectRecipes();
    for (const auto& r : recipes) {
        if (r.name != "Disintegration_3" && r.name != "Back_1" && r.name != "Star_2") continue;
        EXPECT_EQ(r.render().samples, r.render().samples) << r.name;
    }
}
