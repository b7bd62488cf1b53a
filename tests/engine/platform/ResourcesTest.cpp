// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

using namespace engine;

namespace {

// Loads resources by extensionless path from under a root folder and checks what counts as
// missing, empty or forbidden. Each test gets a scratch folder whose Sounds subfolder is the root,
// with one file inside it and one beside it. Root and log are static state shared by the process,
// so SetUp sets both anew.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("pj_res_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "Sounds" / "Effects");
        std::ofstream(dir / "Sounds" / "Effects" / "Circle_1.wav") << "RIFF";
        // One level above the root, where "../" leads.
        std::ofstream(dir / "secret.txt") << "outside";
        Resources::setRoot(dir / "Sounds");
        Log::clear();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(ResourcesTest, LoadsByPathWithoutExtension) {
    const auto bytes = Resources::loadBytes("Effects/Circle_1");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "RIFF");
    EXPECT_FALSE(Resources::loadBytes("Effects/Circle_2"));
    EXPECT_FALSE(Resources::loadBytes("Effects/"));
    EXPECT_FALSE(Resources::loadBytes(""));
    // A missing resource, a folder or an empty name is an ordinary miss and logs nothing, unlike a
    // refused path.
    EXPECT_TRUE(Log::lines().empty());
}

// What opens but cannot be read whole is no file's contents, not an empty one.
TEST_F(ResourcesTest, AFolderOrAnUnreadableFileReadsAsNone) {
    EXPECT_FALSE(Resources::readFile(dir / "Sounds"));
    EXPECT_FALSE(Resources::readFile(dir / "missing.wav"));
    std::ofstream(dir / "empty.txt");
    const auto empty = Resources::readFile(dir / "empty.txt");
    // An empty file gives a present but empty result, so callers can tell it from a failed read.
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST_F(ResourcesTest, RefusesPathsOutsideTheRoot) {
    // Three ways out: straight up, down one level and up two, and an absolute path, which would
    // replace the root when joined to it.
    for (const char* bad : {"../secret", "Effects/../../secret", "/etc/passwd"}) {
        // Cleared for each path, so that an earlier refusal cannot stand in for this one.
        Log::clear();
        EXPECT_FALSE(Resources::loadBytes(bad)) << bad;
        EXPECT_TRUE(Log::contains("Refused resource path", Log::Level::Error)) << bad;
    }
}
