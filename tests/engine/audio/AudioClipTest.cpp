// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TestSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "support/TempDir.h"

using namespace engine;

// Checks how a clip is made from bytes and from a path. The first tests build a WAV or Ogg stream
// in memory, hand it to AudioClip::decode and compare the result with what went in; a refused
// stream gives a null clip and a reason in the error string. The later ones write such streams to
// a temporary folder, make it the resource root and go through AudioClip::load or
// AudioService::loadClip. Root and log are shared by the whole program, so those tests clear the
// log first and put the default root back at the end.
TEST(AudioClip, DecodesEveryWavLayoutWithItsExactLength) {
    const WavLayout layouts[] = {
        {.rate = 22050, .channels = 1, .bits = 16, .frames = 11025},
        {.rate = 44100, .channels = 2, .bits = 16, .frames = 44101},
        {.rate = 8000, .channels = 1, .bits = 8, .frames = 999},
        {.rate = 48000, .channels = 2, .bits = 24, .frames = 4800},
        {.rate = 32000, .channels = 1, .bits = 32, .frames = 7},
        {.rate = 44100, .channels = 1, .bits = 32, .formatTag = 3, .frames = 1234},
        {.rate = 16000, .channels = 6, .bits = 16, .formatTag = 0xFFFE, .frames = 1600},
        {.rate = 22050, .channels = 1, .bits = 16, .frames = 0},
    };
    for (const WavLayout& l : layouts) {
        SCOPED_TRACE(testing::Message() << l.rate << " Hz, " << l.channels << " ch, " << l.bits
                                        << " bits, tag " << l.formatTag);
        std::string error;
        const auto clip = AudioClip::decode(wavBytes(l), "ramp", error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->sampleRate(), l.rate);
        EXPECT_EQ(clip->channels(), l.channels);
        EXPECT_EQ(clip->frameCount(), l.frames);
        // Divides in double and narrows once, since EXPECT_EQ lets no rounding differ: 44101
        // frames at 44100 Hz must give the very same float.
        EXPECT_EQ(clip->length(), static_cast<float>(static_cast<double>(l.frames) / l.rate));
        // 97 leaves remainder 1 when divided by 2 or by 6, so the checks move through the channels
        // in turn instead of staying on one. The layout with no frames skips this loop, and the
        // 7-frame one checks sample 0 only.
        for (std::size_t k = 0; k < clip->samples().size(); k += 97)
            ASSERT_EQ(clip->samples()[k], expectedSample(l, k)) << "sample " << k;
    }
}

TEST(AudioClip, DecodesOggVorbisToItsExactLength) {
    struct Case {
        int rate, channels;
        std::size_t frames;
    };
    // Vorbis is lossy, so format and length are compared but not sample values. 12345 frames must
    // come back as 12345, without padding from the codec's last block.
    for (const Case c : {Case{22050, 1, 12345}, Case{44100, 2, 44100}}) {
        std::string error;
        const auto clip = AudioClip::decode(oggBytes(c.rate, c.channels, c.frames), "tone", error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->sampleRate(), c.rate);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frameCount(), c.frames);
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / static_cast<float>(c.rate));
    }
}

// The loop a looping track repeats, marked in its comments as the generator writes it.
TEST(AudioClip, ReadsTheLoopOfAnOggStreamFromItsComments) {
    struct Case {
        std::vector<std::string> comments;
        AudioClip::Loop loop;
    };
    // The end is start plus length: 2205 + 7795 = 10000. Tag order and other tags make no
    // difference, but a missing tag, a value that is not wholly digits, or an end past the clip
    // (2205 + 90000 = 92205) makes the whole clip the loop.
    const Case cases[] = {
        {{"LOOPSTART=2205", "LOOPLENGTH=7795"}, {2205, 10000}},
        {{"TITLE=tone", "LOOPLENGTH=7795", "LOOPSTART=2205"}, {2205, 10000}},
        {{}, {0, 10000}},
        {{"LOOPSTART=2205"}, {0, 10000}},
        {{"LOOPSTART=22x", "LOOPLENGTH=7795"}, {0, 10000}},
        {{"LOOPSTART=2205", "LOOPLENGTH=90000"}, {0, 10000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.comments));
        std::string error;
        const auto clip = AudioClip::decode(oggBytes(22050, 1, 10000, c.comments), "tone", error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->loop().start, c.loop.start);
        EXPECT_EQ(clip->loop().end, c.loop.end);
    }
}

TEST(AudioClip, RefusesDamagedOrForeignData) {
    const WavLayout mono{.frames = 100};
    auto noData = wavBytes(mono);
    noData.resize(12 + 8 + 16);  // RIFF header and fmt only
    auto adpcm = wavBytes({.bits = 4, .formatTag = 2, .frames = 100});
    auto noChannels = wavBytes(mono);
    // Byte 22 is the low byte of the channel count: 12 bytes of RIFF header, 8 of chunk header and
    // 2 of format tag come before it.
    noChannels[22] = 0;
    auto garbageOgg = std::vector<std::uint8_t>{'O', 'g', 'g', 'S', 1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto cutOgg = oggBytes(22050, 1, 5000);
    cutOgg.resize(60);
    const std::vector<std::uint8_t> cases[] = {
        {},         {'R', 'I', 'F', 'F'}, noData, adpcm,
        noChannels, garbageOgg,           cutOgg, {'I', 'D', '3', 0, 0, 0}};
    for (const auto& bytes : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::decode(bytes, "bad", error)) << bytes.size() << " bytes";
        EXPECT_FALSE(error.empty());
    }
}

TEST(AudioClip, ACutShortDataChunkKeepsItsWholeFrames) {
    auto bytes = wavBytes({.channels = 2, .frames = 1000});
    // Each frame takes 4 bytes, so 1203 of the 4000 data bytes go and 2797 stay: 699 frames and
    // one stray byte. The chunk header is not touched, so the decoder has to count what is really
    // there.
    bytes.resize(bytes.size() - 4 * 300 - 3);  // 300 frames and part of another gone
    std::string error;
    const auto clip = AudioClip::decode(bytes, "cut", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frameCount(), 699u);
}

TEST(AudioClip, ASamplerChunkMarksWhereALoopRepeats) {
    // A sampler chunk after the data: 36 bytes of header, then one loop with
    // its first and last frame (the last one included).
    const auto withLoop = [](std::vector<std::uint8_t> bytes, std::uint32_t first,
                             std::uint32_t last) {
        const auto put = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        };
        bytes.insert(bytes.end(), {'s', 'm', 'p', 'l'});
        // The chunk's size: 36 bytes of header and 24 for the one loop, its own 8-byte heading not
        // counted.
        put(60);
        // Nine header words, the eighth being the loop count of 1, then the loop's identifier and
        // type; its first and last frame follow.
        for (const std::uint32_t v : {0u, 0u, 22676u, 60u, 0u, 0u, 0u, 1u, 0u, 0u, 0u}) put(v);
        put(first);
        put(last);
        put(0);
        put(0);
        return bytes;
    };
    struct Case {
        std::uint32_t first, last;
        std::size_t start, end;
    };
    const WavLayout layout{.frames = 1000};
    // The file's last frame is included while the clip's loop end is one past it, so 250..999
    // becomes 250 to 1000 and 0..499 becomes 0 to 500. In 600..599 the last frame lies before the
    // first, which also falls back to the whole clip.
    for (const Case c :
         {Case{250, 999, 250, 1000}, Case{0, 499, 0, 500},
          Case{100, 1000, 0, 1000} /* past the end: the whole clip */, Case{600, 599, 0, 1000}}) {
        std::string error;
        const auto clip =
            AudioClip::decode(withLoop(wavBytes(layout), c.first, c.last), "x", error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->frameCount(), 1000u);
        EXPECT_EQ(clip->loop().start, c.start) << c.first << ".." << c.last;
        EXPECT_EQ(clip->loop().end, c.end) << c.first << ".." << c.last;
    }
    std::string error;
    const auto plain = AudioClip::decode(wavBytes(layout), "plain", error);
    EXPECT_EQ(plain->loop().start, 0u);
    EXPECT_EQ(plain->loop().end, 1000u);
}

TEST(AudioClip, LoadsByResourcePathWavBeforeOgg) {
    TempDir root;
    std::filesystem::create_directories(root / "Sounds" / "Effects");
    // The two files differ in length so the test can tell which was read: 2205 frames at 22050 Hz
    // last 0.1 s, while the Ogg's 4410 would last 0.2 s.
    writeBytes(root / "Sounds" / "Effects" / "Both.wav", wavBytes({.frames = 2205}));
    writeBytes(root / "Sounds" / "Effects" / "Both.ogg", oggBytes(22050, 1, 4410));
    writeBytes(root / "Sounds" / "Effects" / "OnlyOgg.ogg", oggBytes(22050, 1, 4410));
    writeBytes(root / "Sounds" / "Effects" / "Broken.wav",
               {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'});
    Resources::setRoot(root.path());
    Log::clear();

    std::string error;
    const auto wav = AudioClip::load("Sounds/Effects/Both", error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->name(), "Both");
    EXPECT_FLOAT_EQ(wav->length(), 0.1f);
    const auto ogg = AudioClip::load("Sounds/Effects/OnlyOgg", error);
    ASSERT_TRUE(ogg) << error;
    EXPECT_FLOAT_EQ(ogg->length(), 0.2f);

    const struct {
        const char* path;
        std::string error;
    } failures[] = {
        {"Sounds/Effects/Missing", "no .wav or .ogg file under " + root.path().string()},
        {"Sounds/Effects/", "no .wav or .ogg file under"},
        {"../Sounds/Effects/Both", "outside the resource root"},
        {"Sounds/Effects/Broken", "Broken.wav does not decode: "},
    };
    for (const auto& f : failures) {
        error.clear();
        EXPECT_FALSE(AudioClip::load(f.path, error)) << f.path;
        EXPECT_NE(error.find(f.error), std::string::npos) << f.path << ": " << error;
    }
    EXPECT_TRUE(Log::lines().empty());  // the caller decides what to log
    Resources::setRoot(Resources::defaultRoot());
}

// A toy left running plays the same few sounds thousands of times: one that
// does not load is said once, with why, and its file is not looked for again.
TEST(AudioService, KeepsWhatLoadedAndSaysOnceWhatDidNot) {
    TempDir root;
    std::filesystem::create_directories(root / "Sounds" / "Effects");
    writeBytes(root / "Sounds" / "Effects" / "Both.wav", wavBytes({.frames = 2205}));
    writeBytes(root / "Sounds" / "Effects" / "Broken.wav", {'R', 'I', 'F', 'F'});
    Resources::setRoot(root.path());
    Log::clear();

    AudioService audio;
    const auto first = audio.loadClip("Sounds/Effects/Both");
    ASSERT_TRUE(first);
    // Compares pointers: the second request must hand back the same clip object, not an equal one
    // decoded again.
    EXPECT_EQ(audio.loadClip("Sounds/Effects/Both"), first);
    EXPECT_TRUE(Log::lines().empty());

    for (int play = 0; play < 3; ++play) {
        EXPECT_FALSE(audio.loadClip("Sounds/Effects/Missing"));
        EXPECT_FALSE(audio.loadClip("Sounds/Effects/Broken"));
    }
    // Six failed requests leave two lines, one for each path. ASSERT_EQ ends the test on any other
    // count, so the indexing below stays within the list.
    ASSERT_EQ(Log::lines().size(), 2u);
    EXPECT_EQ(Log::lines()[0].level, Log::Level::Error);
    EXPECT_TRUE(Log::lines()[0].text.starts_with("Sounds/Effects/Missing: "));
    EXPECT_NE(Log::lines()[0].text.find("no .wav or .ogg file"), std::string::npos);
    EXPECT_TRUE(Log::lines()[1].text.starts_with("Sounds/Effects/Broken: "));
    EXPECT_NE(Log::lines()[1].text.find("does not decode"), std::string::npos);

    // Remembered, not looked for again: a file that turns up later stays unread.
    writeBytes(root / "Sounds" / "Effects" / "Missing.wav", wavBytes({.frames = 2205}));
    EXPECT_FALSE(audio.loadClip("Sounds/Effects/Missing"));
    EXPECT_EQ(Log::lines().size(), 2u);
    Resources::setRoot(Resources::defaultRoot());
}
