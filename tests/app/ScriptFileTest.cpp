// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScriptFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/QuitSignals.h"
#include "support/TempDir.h"

using engine::DeviceType;

namespace {

// Tests how loadInputScript() turns a path into a script or into an error text, covering refused
// paths, a pipe read to its end and a wait cut off by a signal. refusal() loads a path that has to
// fail and hands back the message, after checking that interrupted stayed false, so a bad file is
// not mistaken for a quit.
std::string refusal(const std::filesystem::path& file) {
    std::string error;
    bool interrupted = false;
    EXPECT_FALSE(loadInputScript(file, DeviceType::Desktop, error, interrupted)) << file;
    EXPECT_FALSE(interrupted);
    return error;
}

}  // namespace

TEST(ScriptFile, WhatIsNoScriptIsRefusedNamingTheFileAndWhy) {
    TempDir dir;
    EXPECT_EQ(refusal(dir.path()),
              "cannot read the script " + dir.path().string() + ": it is a folder");
    EXPECT_EQ(refusal(dir / "missing"), "cannot read the script " + (dir / "missing").string() +
                                            ": No such file or directory");
    // Endless input and a file past the cap are cut at the cap, not read until memory runs out.
    EXPECT_EQ(refusal("/dev/zero"), "cannot read the script /dev/zero: it is larger than 4 MiB");
    const auto large = dir / "large";
    std::ofstream(large) << "1 tap 5 5\n";
    // Stretches a valid script to one byte over the cap, so its size is the only reason left to
    // refuse it.
    std::filesystem::resize_file(large, kMaxScriptBytes + 1);
    EXPECT_EQ(refusal(large),
              "cannot read the script " + large.string() + ": it is larger than 4 MiB");
    const auto faulty = dir / "faulty";
    // The first line is valid, so the message has to count lines to reach 2. Number parsers such
    // as strtof accept "nan", which is why it needs a refusal of its own.
    std::ofstream(faulty) << "1 tap 5 5\n2 tilt nan 0 0\n";
    EXPECT_EQ(refusal(faulty), faulty.string() + ", line 2: tilt wants X Y Z in g");
}

// --script /dev/stdin: a pipe is read to its end.
TEST(ScriptFile, APipeIsReadToItsEnd) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string text = "# from a pipe\n3 tap 5 5\n";
    // So short a text fits in the pipe's buffer, and the write returns before anyone reads.
    // Closing the writing end afterwards is what gives the reader its end of file.
    ASSERT_EQ(::write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(ends[1]);
    std::string error;
    bool interrupted = false;
    // The /proc path reopens the pipe's reading end by name, since the loader takes a path and not
    // a descriptor.
    const auto script = loadInputScript("/proc/self/fd/" + std::to_string(ends[0]),
                                        DeviceType::Desktop, error, interrupted);
    ::close(ends[0]);
    EXPECT_TRUE(script) << error;
}

// A FIFO that nothing writes to waits for its writer, but not past a quit signal.
TEST(ScriptFile, AQuitSignalEndsTheWaitOnAPipe) {
    // Runs in a child process, so the raised signal does not mark later tests as quitting. The
    // signal comes before the load, so the wait has to notice one already received. Exit code 3
    // means the FIFO could not be made, 1 a wrong result.
    EXPECT_EXIT(
        {
            TempDir dir;
            if (::mkfifo((dir / "fifo").c_str(), 0600) != 0) std::_Exit(3);
            QuitSignals::install();
            std::raise(SIGTERM);
            std::string error;
            bool interrupted = false;
            const bool read =
                loadInputScript(dir / "fifo", DeviceType::Desktop, error, interrupted).has_value();
            std::_Exit(!read && interrupted ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
