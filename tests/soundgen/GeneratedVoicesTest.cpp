// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Friendly.h"
#include "Recipe.h"
#include "VoiceLanguage.h"
#include "audio/FigureLines.h"
#include "audio/VoiceCatalogue.h"
#include "audio/VoiceLanguages.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Resources.h"
#include "synth/BandEnergy.h"
#include "synth/Loudness.h"

using engine::AudioClip;

namespace {

// Tests the spoken names of coloured figures at three levels: the words and grammar of the
// language table, the catalogue name built from a colour and a shape, and the sound files
// themselves. The last test walks every voiced language, colour and shape, asks the catalogue for
// a path, loads the clip, converts it with the helper here and measures it with the soundgen
// loudness and band functions. It reads through the engine's global resource root, which its
// fixture must set before a clip is loaded.
soundgen::Sound soundOf(const AudioClip& clip) {
    // Zero seconds gives an empty sound that keeps the clip's sample rate, so the loop appends
    // from the very start. Samples are taken in stored order without splitting channels, so the
    // result is meaningful for mono clips only.
    soundgen::Sound s = soundgen::Sound::silence(clip.sampleRate(), 0.0);
    // Dividing by 32768 maps 16-bit samples to the range from -1.0 to just under 1.0: -32768
    // becomes -1.0 and 32767 becomes about 0.99997.
    for (const std::int16_t x : clip.samples()) s.samples.push_back(x / 32768.0f);
    return s;
}

// The resource root is shared by the whole process, so it is switched before each test and put
// back after it. Without the reset, later tests in the same program would search the generated
// folder.
class GeneratedVoices : public ::testing::Test {
protected:
    void SetUp() override { engine::Resources::setRoot(PJ_GENERATED_RESOURCES); }
    void TearDown() override { engine::Resources::setRoot(engine::Resources::defaultRoot()); }
};

}  // namespace

TEST(VoiceTable, EveryVoicedLanguageHasARowAndEveryRowIsVoiced) {
    for (const std::string_view code : kVoicedLanguages)
        EXPECT_NE(soundgen::findVoiceLanguage(code), nullptr) << code;
    // An unknown code must give null instead of falling back to some other language.
    EXPECT_EQ(soundgen::findVoiceLanguage("xx"), nullptr);
}

// The adjective agrees with the noun's gender and stands where the language puts it.
TEST(VoiceTable, NamesFollowEachLanguagesGrammar) {
    struct Case {
        std::string_view code;
        ColourWord colour;
        FigureType shape;
        std::string_view name;
    };
    const Case cases[] = {
        {"en", ColourWord::Red, FigureType::Star, "red star!"},
        {"ru", ColourWord::Red, FigureType::Star, "красная звезда!"},
        {"ru", ColourWord::Red, FigureType::Circle, "красный круг!"},
        {"ru", ColourWord::Blue, FigureType::Heart, "синее сердечко!"},
        {"uk", ColourWord::Blue, FigureType::Circle, "синє коло!"},
        {"pl", ColourWord::Yellow, FigureType::Flower, "żółty kwiatek!"},
        {"de", ColourWord::Red, FigureType::Heart, "rotes Herz!"},
        {"de", ColourWord::Green, FigureType::Flower, "grüne Blume!"},
        {"fr", ColourWord::Green, FigureType::Star, "étoile verte !"},
        {"es", ColourWord::Red, FigureType::Star, "¡estrella roja!"},
        {"it", ColourWord::Yellow, FigureType::Circle, "cerchio giallo!"},
        {"pt_BR", ColourWord::Red, FigureType::Flower, "flor vermelha!"},
        {"ar", ColourWord::Red, FigureType::Star, "نَجْمَة حَمْرَاء!"},
        {"ar", ColourWord::Red, FigureType::Heart, "قَلْب أَحْمَر!"},
        {"zh_CN", ColourWord::Red, FigureType::Star, "红色的星星！"},
        {"ja", ColourWord::Red, FigureType::Star, "あかい ほし！"},
    };
    for (const Case& c : cases) {
        const soundgen::VoiceLanguage* language = soundgen::findVoiceLanguage(c.code);
        // Fatal, because the next line dereferences the pointer.
        ASSERT_NE(language, nullptr) << c.code;
        EXPECT_EQ(soundgen::figureName(*language, c.colour, c.shape), c.name) << c.code;
    }
}

TEST(FigureLines, EveryColourAndShapeHasItsOwnNamedLine) {
    // Indexed by the numeric value of ColourWord, so the words must stand in the enum's order.
    constexpr std::string_view kWords[] = {"red",  "orange", "yellow", "green",
                                           "blue", "purple", "pink"};
    VoiceCatalogue catalogue;
    for (const ColourWord colour : kColourWords)
        for (const FigureType shape : kFigureTypes)
            EXPECT_EQ(catalogue.voiceName(figureLine(colour, shape), "ru"),
                      "figure_" + std::string(kWords[static_cast<std::size_t>(colour)]) + "_" +
                          std::string(figureArtName(shape)) + "-ru");
}

TEST(FigureLines, EveryColourTableLabelHasAColourWord) {
    for (const char* label :
         {"sunny yellow", "tomato red", "sky blue", "leaf green", "grape purple", "orange",
          "bubblegum pink", "lime", "mint", "royal blue", "strawberry", "turquoise"})
        EXPECT_TRUE(colourWordOf(label).has_value()) << label;
    EXPECT_FALSE(colourWordOf("ultraviolet").has_value());
}

// Measured on the files as they are played. Prints each language's figures.
TEST_F(GeneratedVoices, EveryLineIsShortSoftAndAsLoudAsTheEffects) {
    for (const std::string_view code : kVoicedLanguages) {
        // Loudest starts far below and quietest above the levels expected of a voice, so the first
        // clip replaces both. All five figures start again for each language.
        double loudest = -100, quietest = 0, sibilant = 0, seconds = 0, bytes = 0;
        for (const ColourWord colour : kColourWords) {
            for (const FigureType shape : kFigureTypes) {
                VoiceCatalogue catalogue;
                const std::string path = catalogue.voicePath(figureLine(colour, shape), code);
                SCOPED_TRACE(path);
                std::string error;
                const auto clip = AudioClip::load(path, error);
                // Fatal: a clip that does not load ends the whole test, so the lines and languages
                // after it are neither measured nor printed.
                ASSERT_TRUE(clip) << error;
                EXPECT_EQ(clip->channels(), 1);
                EXPECT_GE(clip->length(), 0.4f);
                EXPECT_LE(clip->length(), 2.5f);
                const soundgen::Sound s = soundOf(*clip);
                const double lufs = soundgen::loudestWindowLufs(s);
                const double share = soundgen::bandEnergyShare(s, soundgen::kSibilantLowHz,
                                                               soundgen::kSibilantHighHz);
                EXPECT_NEAR(lufs, soundgen::kVoiceLoudness, 1.0);
                EXPECT_LE(share, 0.10);
                EXPECT_LT(soundgen::peak(s), 1.0f);
                loudest = std::max(loudest, lufs);
                quietest = std::min(quietest, lufs);
                sibilant = std::max(sibilant, share);
                seconds += clip->length();
                // The clip was loaded from this same path above, so a file is expected here; the
                // extension is passed separately from the path.
                bytes += static_cast<double>(
                    std::filesystem::file_size(*engine::Resources::resolve(path, {"ogg"})));
            }
        }
        // The share is a fraction, hence the factor 100: the limit of 0.10 would print as 10.0 %.
        std::printf("%-6s %.1f..%.1f LUFS, 4-8 kHz at most %.1f %%, %.1f s, %.0f KiB\n",
                    std::string(code).c_str(), quietest, loudest, 100 * sibilant, seconds,
                    bytes / 1024);
    }
}
