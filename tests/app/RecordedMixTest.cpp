// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "support/TempDir.h"
#include "synth/Loudness.h"

namespace {

std::string quoted(const std::string& text) {
    std::string out = "'";
    // A quote can't be escaped inside single quotes, so each one closes the string, adds an
    // escaped quote and reopens it: it's becomes 'it'\''s'.
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A seeded autoplay of one cycle with these stored settings, as its recording.
std::vector<std::int16_t> recordedPlay(const std::filesystem::path& dir, const std::string& name,
                                       const std::string& settings) {
    const std::filesystem::path data = dir / name;
    std::filesystem::create_directories(data);
    std::ofstream(data / "settings.json") << settings;
    const std::filesystem::path wav = dir / (name + ".wav");
    const std::string command =
        quoted(PJ_PEBBLEJAR) + " --headless --seed 3 --autoplay --cycles 1 --data-dir " +
        quoted(data) + " --audio-out " + quoted(wav) + " > " + quoted(dir / "out.txt");
    if (std::system(command.c_str()) != 0) return {};
    std::string error;
    const auto mix = engine::AudioClip::decode(bytesOf(wav), name, error);
    return mix ? mix->samples() : std::vector<std::int16_t>{};
}

// Integrated loudness of the stereo recording's two channels averaged (LUFS).
double loudness(const std::vector<std::int16_t>& stereo) {
    soundgen::Sound mono = soundgen::Sound::silence(44100, 0.0);
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2)
        mono.samples.push_back((stereo[i] + stereo[i + 1]) / 65536.0f);
    return soundgen::integratedLufs(mono);
}

}  // namespace

// The figures' names are spoken as loud as the effects sound, and the Voices
// switch silences them: a play with neither effects nor music holds only the
// names, and with the voices off as well it is silent throughout.
TEST(RecordedMix, FigureNamesSpeakAtTheEffectsLoudnessAndTheVoicesSwitchSilencesThem) {
    TempDir dir;
    const auto names = recordedPlay(dir.path(), "names", R"({"isPlaySfx": 0, "isPlayMusic": 0})");
    const auto effects =
        recordedPlay(dir.path(), "effects", R"({"isPlayVoice": 0, "isPlayMusic": 0})");
    const auto none =
        recordedPlay(dir.path(), "none", R"({"isPlayVoice": 0, "isPlaySfx": 0, "isPlayMusic": 0})");
    ASSERT_FALSE(names.empty());
    ASSERT_FALSE(effects.empty());
    ASSERT_FALSE(none.empty());

    EXPECT_TRUE(std::all_of(none.begin(), none.end(), [](std::int16_t s) { return s == 0; }));
    // Enough speech to measure: a name lasts about a second.
    const std::size_t speaking = static_cast<std::size_t>(std::count_if(
        names.begin(), names.end(), [](std::int16_t s) { return std::abs(s) > 300; }));
    EXPECT_GT(speaking, 44100u);
    const double spoken = loudness(names);
    const double sounded = loudness(effects);
    std::printf("names %.1f LUFS, effects %.1f LUFS\n", spoken, sounded);
    EXPECT_NEAR(spoken, sounded, 2.0);
}

// Five cycles of the toy playing itself, the swallow mode's piles of sounds
// included, recorded as the window would sound them.
TEST(RecordedMix, ASeededAutoplayStaysUnderFullScaleAndReplaysToTheByte) {
    TempDir dir;
    for (const char* name : {"first.wav", "second.wav"}) {
        const std::string command = quoted(PJ_PEBBLEJAR) +
                                    " --headless --seed 1 --autoplay --cycles 5 --data-dir " +
                                    quoted(dir / "settings") + " --audio-out " +
                                    quoted(dir / name) + " > " + quoted(dir / "out.txt");
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    const std::vector<std::uint8_t> first = bytesOf(dir / "first.wav");
    EXPECT_TRUE(first == bytesOf(dir / "second.wav")) << "the two recordings differ";

    std::string error;
    const auto mix = engine::AudioClip::decode(first, "mix", error);
    ASSERT_TRUE(mix) << error;
    EXPECT_EQ(mix->sampleRate(), 44100);
    EXPECT_EQ(mix->channels(), 2);
    EXPECT_GT(mix->length(), 100.0f);

    int peak = 0;
    // Widening to int first keeps the absolute value of -32768 in range.
    for (const std::int16_t s : mix->samples()) peak = std::max(peak, std::abs(int{s}));
    EXPECT_LT(peak, 32767);
    // A peak of 29204 is about -1.0003 dB and passes; 29205 doesn't.
    EXPECT_LT(20 * std::log10(peak / 32768.0), -1.0);

    // Not a recording of silence: most 10 ms stretches have sound in them.
    const std::size_t stretch = 441 * 2;
    std::size_t sounding = 0, stretches = 0;
    // Samples are interleaved, so 10 ms is 441 frames of two samples, 882 in all. An incomplete
    // last stretch is left out.
    for (std::size_t at = 0; at + stretch <= mix->samples().size(); at += stretch, ++stretches)
        sounding += std::any_of(mix->samples().begin() + static_cast<long>(at),
                                mix->samples().begin() + static_cast<long>(at + stretch),
                                [](std::int16_t s) { return std::abs(int{s}) > 100; });
    EXPECT_GT(sounding, stretches / 2);
}
