/*
 * Runs the built program twice through the shell with one seed, recording its sound to WAV files.
 * The two files must match byte for byte; the first is then decoded and measured for format,
 * length, peak level and the share of it that is audible. A run that exits with an error stops the
 * test before its recording is read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "support/TempDir.h"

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

}  // namespace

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
