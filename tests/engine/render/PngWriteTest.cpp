// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <stb/stb_image.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/render/offscreen/OffscreenBackend.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

constexpr Color kTeal{0, 0.5f, 0.5f, 1};

OffscreenBackend tealImage() {
    OffscreenBackend image(64, 48);
    image.render(kTeal, {});
    return image;
}

}  // namespace

TEST(PngWrite, TheWholePictureReachesTheFile) {
    TempDir dir;
    Log::clear();
    ASSERT_TRUE(tealImage().writePng(dir / "shot.png"));
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load((dir / "shot.png").c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 48);
    EXPECT_EQ(pixels[(47 * 64 + 63) * 4 + 2], 128);
    stbi_image_free(pixels);
    EXPECT_TRUE(Log::lines().empty());
}

// A write cut short by a file-size limit (as by a full disk) fails with the
// system's reason and leaves no cut-off picture behind: the last good picture
// stays as it was. In a child process: the limit is the process's own.
TEST(PngWrite, ACutShortWriteFailsAndKeepsTheLastGoodPicture) {
    TempDir dir;
    const auto file = dir / "shot.png";
    OffscreenBackend small(2, 2);
    small.render(kTeal, {});
    ASSERT_TRUE(small.writePng(file));
    const auto goodSize = std::filesystem::file_size(file);
    ASSERT_LT(goodSize, 100u);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Past the limit a write fails with EFBIG instead of the signal ending the process.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{.rlim_cur = 100, .rlim_max = 100};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(10);
        Log::clear();
        if (tealImage().writePng(file)) _exit(11);
        if (!Log::contains("Could not write screenshot", Log::Level::Error)) _exit(12);
        if (!Log::contains("File too large", Log::Level::Error)) _exit(13);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(std::filesystem::file_size(file), goodSize);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(PngWrite, AFailedWriteToADeviceOrAMissingFolderIsReported) {
    TempDir dir;
    struct Case {
        std::filesystem::path file;
        const char* reason;
    };
    const Case cases[] = {
        {"/dev/full", "No space left on device"},
        {dir / "missing" / "shot.png", "No such file or directory"},
    };
    for (const Case& c : cases) {
        Log::clear();
        EXPECT_FALSE(tealImage().writePng(c.file)) << c.file;
        EXPECT_TRUE(Log::contains(c.reason, Log::Level::Error)) << c.file;
    }
    // Only a file of our own making is removed, never a device.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}
