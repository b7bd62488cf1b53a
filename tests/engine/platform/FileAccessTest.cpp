// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/FileRead.h"
#include "engine/platform/FileWrite.h"
#include "support/TempDir.h"

using namespace engine;

// A FIFO, a folder or a device under a name the toy reads is refused at once:
// a plain open of a FIFO with no writer would wait for ever.
TEST(FileAccess, OnlyRegularFilesAreReadAndNothingWaits) {
    TempDir dir;
    // The pipe gets no writer, so a read that opened it in blocking mode would hang the test here
    // instead of failing it.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    std::ofstream(dir / "file") << "0123456789";
    struct Case {
        std::filesystem::path file;
        std::size_t cap;
        const char* problem;  // "" when read
    };
    // The cap is inclusive: the ten-byte file is read under a cap of 10 and refused under 9, and
    // the message carries the cap that was passed. /dev/zero never ends, so a size limit alone
    // would not describe it; it is turned down for its type.
    const Case cases[] = {
        {dir / "file", 10, ""},
        {dir / "file", 9, "it is larger than 9 bytes"},
        {dir / "pipe", 100, "it is not a regular file"},
        {dir / "folder", 100, "it is not a regular file"},
        {"/dev/zero", 100, "it is not a regular file"},
        {dir / "missing", 100, "No such file or directory"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const auto text = readRegularFile(c.file, c.cap, problem);
        EXPECT_EQ(problem, c.problem) << c.file;
        // Text and problem exclude each other: an empty problem means there is text, and a refused
        // file gives no partial text.
        EXPECT_EQ(text.has_value(), problem.empty()) << c.file;
        if (text) {
            EXPECT_EQ(*text, "0123456789");
        }
    }
}

TEST(FileAccess, AnOutputAppearsWholeOrNotAtAll) {
    TempDir dir;
    const auto file = dir / "out";
    std::ofstream(file) << "old";
    std::string error;
    {
        auto out = OutputFile::create(file, error);
        ASSERT_TRUE(out) << error;
        ASSERT_TRUE(out->write("new!", 4, error));
        // Writes one byte at offset 0 over what is already there, so "new!" becomes "New!" without
        // growing.
        ASSERT_TRUE(out->writeAt(0, "N", 1, error));
        std::ifstream in(file);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old");
    }  // not committed: dropped
    // One entry means that only the old "out" is left and the dropped output has no temporary file
    // behind it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    auto out = OutputFile::create(file, error);
    ASSERT_TRUE(out && out->write("new!", 4, error) && out->writeAt(0, "N", 1, error));
    ASSERT_TRUE(out->commit(error)) << error;
    // Opened after the commit on purpose: a stream opened earlier could still be reading the old
    // file.
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "New!");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(FileAccess, OutputsThatAreNoFileAreRefusedAtOnce) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "folder");
    struct Case {
        std::filesystem::path file;
        const char* error;
    };
    // Each case fails in create, before a byte is written: a FIFO without a reader, a path that is
    // a folder, and a parent folder that does not exist and is not made.
    const Case cases[] = {
        {dir / "pipe", "it is a pipe that nothing reads"},
        {dir / "folder", "Is a directory"},
        {dir / "no-folder" / "out", "No such file or directory"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(OutputFile::create(c.file, error)) << c.file;
        EXPECT_EQ(error, c.error) << c.file;
    }
    // A device is written in place.
    std::string error;
    // Committing to a device must not put a regular file in its place, which is why the type of
    // /dev/null is checked again at the end.
    auto null = OutputFile::create("/dev/null", error);
    ASSERT_TRUE(null) << error;
    EXPECT_TRUE(null->write("x", 1, error) && null->commit(error)) << error;
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}
