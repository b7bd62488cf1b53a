// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Records runs through RecordingAudioBackend and reads the WAV back to check it. Sound time moves
// with the calls to advance, so sixty frames of 1/60 s give one second of sound however fast the
// test goes. The order is create, then advance and play, then finish; until finish succeeds, an
// older file at that path stays as it was. Failures come back as text in the error string.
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
    // Runs on to sixty frames in total, so the recording is one second long wherever the tone
    // starts. The tone's 0.1 s takes six frames, so framesBefore may be at most 54 for it to have
    // ended here.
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

TEST(RecordingAudioBackend, AFileThatCannotBeWrittenIsReportedWithItsReason) {
    std::string error;
    EXPECT_FALSE(RecordingAudioBackend::create("/no-such-folder/run.wav", error));
    EXPECT_EQ(error, "cannot write /no-such-folder/run.wav: No such file or directory");
    // /dev/full opens but refuses every write, so create has to write something itself to notice.
    EXPECT_FALSE(RecordingAudioBackend::create("/dev/full", error));
    EXPECT_EQ(error, "cannot write /dev/full: No space left on device");

    // A pipe would hold the run until something reads it.
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(RecordingAudioBackend::create(dir / "pipe", error));
    EXPECT_EQ(error,
              "cannot write " + (dir / "pipe").string() + ": it is a pipe that nothing reads");
}

// A run that fails or never finishes leaves the last good recording as it was.
TEST(RecordingAudioBackend, OnlyAWholeRecordingReplacesTheOldOne) {
    TempDir dir;
    const auto file = dir / "run.wav";
    const auto others = [&] {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path() != file) names.push_back(e.path().filename().string());
        return names;
    };
    std::ofstream(file) << "the last good recording";
    const std::vector<std::uint8_t> old = bytesOf(file);
    std::string error;
    {
        auto unfinished = RecordingAudioBackend::create(file, error);
        ASSERT_TRUE(unfinished) << error;
        for (int i = 0; i < 30; ++i) unfinished->advance(kFrame);
    }
    EXPECT_EQ(bytesOf(file), old);
    EXPECT_TRUE(others().empty());

    // Past a file-size limit, as on a full disk.
    const auto ignored = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // The sixty frames below make 88200 samples, so the limit is passed early in the run. Only the
    // soft limit is lowered, which lets it be raised again.
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    auto cut = RecordingAudioBackend::create(file, error);
    for (int i = 0; cut && i < 60; ++i) cut->advance(kFrame);
    const bool finished = cut && cut->finish(error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, ignored);
    // Checked only after limit and signal handling are back, because a failing ASSERT returns at
    // once and would leave them in force for later tests.
    ASSERT_TRUE(cut);
    EXPECT_FALSE(finished);
    EXPECT_EQ(error, "cannot write " + file.string() + ": File too large");
    EXPECT_EQ(bytesOf(file), old);
    EXPECT_TRUE(others().empty());

    recordRun(file, 10);
    EXPECT_NE(bytesOf(file), old);
    EXPECT_TRUE(others().empty());
}
