// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/Launch.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempDir.h"

using namespace engine;

// Checks the cleaning of a search path on plain strings first, then starts real scripts to see
// what a launched program receives and how a failed start is reported. The launch test changes the
// PATH of the whole test process and puts it back before it asserts anything about the result.
TEST(Launch, RelativeAndEmptySearchPathEntriesAreDropped) {
    EXPECT_EQ(searchPathWithoutRelativeEntries("/usr/bin:/bin"), "/usr/bin:/bin");
    // Splitting at the colons gives "", /usr/bin, "", bin, ./x, /bin and ""; just the two absolute
    // entries stay, in their order.
    EXPECT_EQ(searchPathWithoutRelativeEntries(":/usr/bin::bin:./x:/bin:"), "/usr/bin:/bin");
    EXPECT_EQ(searchPathWithoutRelativeEntries(""), "");
    EXPECT_EQ(searchPathWithoutRelativeEntries("."), "");
}

// The program tells through a FIFO what it got: the test's read waits for it
// without a timer, and the program never waits on the test.
TEST(Launch, TheProgramGetsItsArgumentsACleanPathAndNoDescriptorOfTheToy) {
    TempDir dir;
    const auto report = dir / "report";
    ASSERT_EQ(::mkfifo(report.c_str(), 0600), 0);
    const auto program = dir / "program";
    std::ofstream(program)
        << "#!/bin/sh\n"
           "if [ -e /proc/$$/fd/$2 ]; then held=inherited; else held=closed; fi\n"
           "printf '%s|%s|%s\\n' \"$1\" \"$PATH\" \"$held\" > '"
        << report.string() << "'\n";
    ::chmod(program.c_str(), 0755);
    // A descriptor opened without O_CLOEXEC, as libraries do (SDL's disk audio file).
    const int leaky = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(leaky, 0);
    const char* oldPath = std::getenv("PATH");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", ":/usr/bin:bin:/bin:", 1);
    std::string error;
    const bool started =
        launchDetached(program, {"program", "appstream://x", std::to_string(leaky)}, error);
    ::setenv("PATH", savedPath.c_str(), 1);
    ::close(leaky);
    // Must stop the test before the FIFO is opened: with no program to write to it, that open
    // would never return.
    ASSERT_TRUE(started) << error;
    std::ifstream in(report);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "appstream://x|/usr/bin:/bin|closed");
}

TEST(Launch, AProgramThatCannotStartIsReported) {
    std::string error;
    // A bare name is refused as it stands; no search along PATH is made for it.
    EXPECT_FALSE(launchDetached("xdg-open", {"xdg-open"}, error));
    EXPECT_EQ(error, "xdg-open is not an absolute path");
    TempDir dir;
    // A file made by ofstream has no execute permission, so the start fails although the file
    // exists.
    std::ofstream(dir / "plain") << "not executable";
    EXPECT_FALSE(launchDetached(dir / "plain", {"plain"}, error));
    EXPECT_EQ(error, "Permission denied");
    EXPECT_FALSE(launchDetached(dir / "missing", {"missing"}, error));
    EXPECT_EQ(error, "No such file or directory");
}
