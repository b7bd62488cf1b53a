#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr std::size_t kLatency = 225;  // the limiter's look-ahead and its true-peak reading

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A short run: silence, then a tone started after `framesBefore` frames of 1/60 s.
std::shared_ptr<const AudioClip> recordRun(const std::filesystem::path& file, int framesBefore) {
    std::string error;
    auto recorder = RecordingAudioBackend::create(file, error);
    EXPECT_TRUE(recorder) << error;
    const auto tone =
        std::make_shared<const AudioClip>("tone", 22050, 1, std::vector<std::int16_t>(2205, 10000));
    for (int i = 0; i < framesBefore; ++i) recorder->advance(kFrame);
    const auto voice = recorder->play(tone, {.volume = 0.5f});
    EXPECT_TRUE(recorder->isPlaying(voice));
    for (int i = framesBefore; i < 60; ++i) recorder->advance(kFrame);
    EXPECT_FALSE(recorder->isPlaying(voice));
    EXPECT_TRUE(recorder->finish(error)) << error;
    std::string decodeError;
    return AudioClip::decode(bytesOf(file), "run", decodeError);
}

}  // namespace

TEST(RecordingAudioBackend, WritesTheRunByTheGameClockIntoAWav) {
    TempDir dir;
    const auto run = recordRun(dir / "run.wav", 30);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->sampleRate(), 44100);
    EXPECT_EQ(run->channels(), 2);
    EXPECT_EQ(run->frameCount(), 44100u);  // sixty frames of 1/60 s, none lost to rounding
    // The tone starts with the frame that played it and lasts its 0.1 s.
    const std::size_t start = 30 * 735 + kLatency;
    const auto& s = run->samples();
    EXPECT_EQ(s[2 * (start - 1)], 0);
    EXPECT_EQ(s[2 * (start + 10)], 5000 * Mixer::kMasterGain);
    EXPECT_EQ(s[2 * (start + 4408)], 5000 * Mixer::kMasterGain);
    EXPECT_EQ(s[2 * (start + 4410)], 0);
}

TEST(RecordingAudioBackend, TheSameRunWritesTheSameBytes) {
    TempDir dir;
    recordRun(dir / "a.wav", 12);
    recordRun(dir / "b.wav", 12);
    recordRun(dir / "c.wav", 13);
    EXPECT_EQ(bytesOf(dir / "a.wav"), bytesOf(dir / "b.wav"));
    EXPECT_NE(bytesOf(dir / "a.wav"), bytesOf(dir / "c.wav"));
}

TEST(RecordingAudioBackend, AFileThatCannotBeWrittenIsReported) {
    std::string error;
    EXPECT_FALSE(RecordingAudioBackend::create("/no-such-folder/run.wav", error));
    EXPECT_EQ(error, "cannot write /no-such-folder/run.wav");

    // A full disk: the failure shows when the recording is finished, and stays.
    auto full = RecordingAudioBackend::create("/dev/full", error);
    if (!full) GTEST_SKIP() << "no /dev/full here";
    for (int i = 0; i < 120; ++i) full->advance(kFrame);
    EXPECT_FALSE(full->finish(error));
    EXPECT_EQ(error, "cannot write /dev/full");
    error.clear();
    EXPECT_FALSE(full->finish(error));
    EXPECT_EQ(error, "cannot write /dev/full");
}
