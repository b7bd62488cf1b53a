// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Exercises a settings store kept in one JSON file, from planting bytes on disk to reading values
// back through a new store. A Settings object loads its file when constructed, and a set writes it
// out at once, so most tests write a file, open a store, then compare values, log lines and folder
// contents. A file that cannot be used is renamed with a "settings.json.broken-" prefix and the
// defaults apply. These helpers go round the store, so that disk and memory can be checked
// separately.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Binary mode keeps the bytes exact, which the size limits and the comparisons with set-aside
// copies rely on.
void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Directory order is unspecified, so tests use the first element only where they expect exactly
// one copy.
std::vector<std::filesystem::path> brokenCopies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().starts_with("settings.json.broken-"))
            out.push_back(e.path());
    return out;
}

class SettingsTest : public ::testing::Test {
protected:
    // The log is shared by the process; clearing it lets a test count its own lines.
    void SetUp() override { Log::clear(); }
    TempDir dir;
};

}  // namespace

TEST_F(SettingsTest, ValuesSurviveARestartFromTheFile) {
    {
        Settings s(dir.path() / "nested");  // the folder is made on the first write
        EXPECT_EQ(s.getInt("isPlaySfx", 1), 1);
        // Reading with a default does not store that default.
        EXPECT_FALSE(s.hasKey("isPlaySfx"));
        s.setInt("isPlaySfx", 0);
        // The lowest int, spelled as a subtraction because 2147483648 does not fit an int literal.
        s.setInt("big", -2147483647 - 1);
        s.setString("currentLanguage", "ru");
    }
    // The first store is gone by now, so these values can come only from the file.
    Settings again(dir.path() / "nested");
    EXPECT_TRUE(again.hasKey("isPlaySfx"));
    EXPECT_EQ(again.getInt("isPlaySfx", 1), 0);
    EXPECT_EQ(again.getInt("big", 0), -2147483647 - 1);
    EXPECT_EQ(again.getString("currentLanguage", ""), "ru");
    // No temporary file is left beside the settings.
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "nested"))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"settings.json"});
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(SettingsTest, EverySetWritesThroughAndUnknownKeysAreKept) {
    writeFile(dir / "settings.json",
              R"({"fromAnotherVersion": {"list": [1, 2, 3]}, "isPlayMusic": 0})");
    Settings s(dir.path());
    s.setInt("isPlayVoice", 1);
    // Parsed from disk right after the set, with no call to save() and the store still open.
    const auto onDisk = nlohmann::json::parse(readFile(dir / "settings.json"));
    EXPECT_EQ(onDisk["fromAnotherVersion"]["list"], nlohmann::json({1, 2, 3}));
    EXPECT_EQ(onDisk["isPlayMusic"], 0);
    EXPECT_EQ(onDisk["isPlayVoice"], 1);
    s.setString("currentLanguage", "en");
    EXPECT_EQ(nlohmann::json::parse(readFile(dir / "settings.json"))["currentLanguage"], "en");
}

TEST_F(SettingsTest, ValuesOfAnotherTypeOrRangeReadAsTheDefault) {
    // Nothing is converted: "1" is not parsed, 1.5 is not rounded and true is not 1. 4294967296 is
    // 2 to the power of 32, so cutting it to 32 bits would give 0; the default -5 shows that the
    // range is checked first. 2147483647 is the highest int and still counts.
    writeFile(dir / "settings.json",
              R"({"text": "1", "real": 1.5, "huge": 4294967296, "negativeHuge": -4294967296,
                  "unsignedTop": 2147483647, "flag": true, "number": 7})");
    Settings s(dir.path());
    EXPECT_EQ(s.getInt("text", -5), -5);
    EXPECT_EQ(s.getInt("real", -5), -5);
    EXPECT_EQ(s.getInt("huge", -5), -5);
    EXPECT_EQ(s.getInt("negativeHuge", -5), -5);
    EXPECT_EQ(s.getInt("flag", -5), -5);
    EXPECT_EQ(s.getInt("unsignedTop", -5), 2147483647);
    EXPECT_EQ(s.getInt("number", -5), 7);
    EXPECT_EQ(s.getString("number", "d"), "d");
    EXPECT_EQ(s.getString("text", "d"), "1");
    EXPECT_EQ(s.getString("absent", "d"), "d");
}

TEST_F(SettingsTest, AnUnusableFileIsSetAsideKeptAndDefaultsApply) {
    // A cut-off object, an empty file, valid JSON that is not an object, and bytes that are not
    // UTF-8. The explicit length keeps the NUL and the byte after it, which a plain C string would
    // lose.
    const std::string cases[] = {"{\"isPlaySfx\": 0", "", "[0, 1]", "\"text\"",
                                 std::string("\xff\xfe\0x", 4)};
    for (const std::string& content : cases) {
        TempDir d;
        writeFile(d / "settings.json", content);
        Log::clear();
        Settings s(d.path());
        EXPECT_EQ(s.getInt("isPlaySfx", 1), 1) << content;
        EXPECT_TRUE(Log::contains("kept as", Log::Level::Error)) << content;
        const auto copies = brokenCopies(d.path());
        ASSERT_EQ(copies.size(), 1u) << content;
        EXPECT_EQ(readFile(copies[0]), content);
        // The file is moved, not copied, so its name is free for the next write.
        EXPECT_FALSE(std::filesystem::exists(d / "settings.json"));

        s.setInt("isPlaySfx", 0);
        // The new file loads normally, and opening it adds no second broken copy.
        EXPECT_EQ(Settings(d.path()).getInt("isPlaySfx", 1), 0);
        EXPECT_EQ(brokenCopies(d.path()).size(), 1u);
    }
}

TEST_F(SettingsTest, SomethingOtherThanAFileIsSetAsideWithoutWaitingOnIt) {
    // A FIFO with no writer would block a plain open and read for ever.
    ASSERT_EQ(::mkfifo((dir / "settings.json").c_str(), 0600), 0);
    Settings fifo(dir.path());
    EXPECT_EQ(fifo.getInt("isPlaySfx", 1), 1);
    EXPECT_TRUE(Log::contains("not a regular file", Log::Level::Error));
    ASSERT_EQ(brokenCopies(dir.path()).size(), 1u);
    // The FIFO itself was renamed; copying its contents would have meant reading from it.
    EXPECT_TRUE(std::filesystem::is_fifo(brokenCopies(dir.path())[0]));

    TempDir other;
    // A folder that is not empty must move with what is inside it.
    std::filesystem::create_directories(other / "settings.json" / "inside");
    Log::clear();
    Settings folder(other.path());
    EXPECT_EQ(folder.getString("currentLanguage", "none"), "none");
    EXPECT_EQ(Log::lines().size(), 1u);
    EXPECT_TRUE(Log::contains("not a regular file", Log::Level::Error));
    ASSERT_EQ(brokenCopies(other.path()).size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(brokenCopies(other.path())[0] / "inside"));
}

// A settings file is a few hundred bytes: anything far larger or deeper is not
// one, and keeping it would make every later write as large (or overflow the
// writer's stack on the nesting).
TEST_F(SettingsTest, AnOversizedOrTooDeeplyNestedFileIsSetAside) {
    // The outer object is itself one level, so nested(64) has 63 arrays inside it and sits exactly
    // at the limit, and nested(65) is one past it.
    const auto nested = [](int levels) {
        return R"({"isPlaySfx": 0, "deep": )" + std::string(levels - 1, '[') +
               std::string(levels - 1, ']') + "}";
    };
    // Trailing spaces leave the JSON valid, so size alone decides: cut to 65536 bytes it is kept,
    // and at 65537 it is set aside.
    const std::string padded = R"({"isPlaySfx": 0})" + std::string(64 * 1024, ' ');
    struct Case {
        std::string content;
        bool kept;
        const char* reason;
    };
    const Case cases[] = {
        {nested(64), true, ""},
        {nested(65), false, "nests deeper than 64 levels"},
        {nested(30000), false, "nests deeper than 64 levels"},
        // Brackets inside strings are text, not nesting.
        {R"({"isPlaySfx": 0, "s": ")" + std::string(1000, '[') + "\"}", true, ""},
        {padded.substr(0, 64 * 1024), true, ""},
        {padded.substr(0, 64 * 1024 + 1), false, "larger than 64 KiB"},
    };
    for (const Case& c : cases) {
        // Only the first 40 characters go into the trace, as some cases run to tens of thousands.
        SCOPED_TRACE(c.content.substr(0, 40) + "... (" + std::to_string(c.content.size()) +
                     " bytes)");
        TempDir d;
        writeFile(d / "settings.json", c.content);
        Log::clear();
        Settings s(d.path());
        // The file stores 0 and the default is 1, so the result tells whether the file was used.
        EXPECT_EQ(s.getInt("isPlaySfx", 1), c.kept ? 0 : 1);
        EXPECT_EQ(brokenCopies(d.path()).size(), c.kept ? 0u : 1u);
        if (c.kept) {
            EXPECT_TRUE(Log::lines().empty());
            continue;
        }
        ASSERT_EQ(Log::lines().size(), 1u);
        EXPECT_NE(Log::lines()[0].text.find(c.reason), std::string::npos) << Log::lines()[0].text;
        EXPECT_EQ(readFile(brokenCopies(d.path())[0]), c.content);
    }
}

// A start stores the language: whatever file loaded must load again after it,
// the switches in it still off and other versions' keys unchanged to the digit.
TEST_F(SettingsTest, AFileThatLoadsIsWrittenBackSoThatItLoadsAgain) {
    std::string numbers;
    // The list takes 39999 bytes: 20000 digits and 19999 commas. Written back with each number on
    // its own line, indented by four spaces, it would take about 140000 bytes and exceed the limit
    // at the next load.
    for (int i = 0; i < 20000; ++i) numbers += (i ? "," : "") + std::to_string(i % 10);
    // Values that a pass through int or double would alter: too many digits, a trailing zero in
    // 2.50, a minus on 0. The string holds a comma and brackets that must not be taken for
    // structure.
    const std::string foreign = R"("huge": 123456789012345678901234567890, "precise": )"
                                R"(0.1000000000000000055511151231257827, "tiny": 1E-7, "nested": )"
                                R"({"s": "a, b] }", "k\"ey": [1, -0, 2.50]})";
    const std::string pretty = "{\n  \"isPlayMusic\": 0,\n  \"isPlaySfx\": 0,\n  " + foreign +
                               ",\n  \"list\": [" + numbers + "]\n}\n";
    const std::string exactCap = [&] {
        // The language is replaced by one as long: the file stays at the cap.
        std::string t = R"({"currentLanguage":"ru","isPlayMusic":0,"isPlaySfx":0,"pad":")";
        // The 2 leaves room for the closing quote and brace, so the whole text is exactly 65536
        // bytes.
        t += std::string(64 * 1024 - t.size() - 2, 'x') + "\"}";
        return t;
    }();
    for (const std::string& content : {pretty, exactCap}) {
        SCOPED_TRACE(std::to_string(content.size()) + " bytes");
        TempDir d;
        writeFile(d / "settings.json", content);
        Log::clear();
        // The store lives for this statement alone, so everything checked below comes from the
        // file.
        Settings(d.path()).setString("currentLanguage", "en");
        const std::string written = readFile(d / "settings.json");
        // Output no longer than the input cannot cross the size limit that the input passed.
        EXPECT_LE(written.size(), content.size());
        Settings again(d.path());
        EXPECT_TRUE(brokenCopies(d.path()).empty());
        EXPECT_TRUE(Log::lines().empty());
        EXPECT_EQ(again.getInt("isPlayMusic", 1), 0);
        EXPECT_EQ(again.getInt("isPlaySfx", 1), 0);
        EXPECT_EQ(again.getString("currentLanguage", ""), "en");
        if (content == pretty) {
            // The same members as in the foreign text, with the spaces between tokens gone but the
            // digits, escapes and spaces inside strings untouched.
            EXPECT_NE(written.find(R"("huge":123456789012345678901234567890,"precise":)"
                                   R"(0.1000000000000000055511151231257827,"tiny":1E-7,"nested":)"
                                   R"({"s":"a, b] }","k\"ey":[1,-0,2.50]})"),
                      std::string::npos)
                << written.substr(0, 300);
        }
    }
}

// What the next start would set aside is not written: the file keeps its
// switches and the new value holds in memory.
TEST_F(SettingsTest, AChangeTheLoaderWouldRefuseIsNotWritten) {
    // The padding and the language value each fit, but 60000 and 6000 bytes together pass the
    // limit of 65536.
    const std::string content = R"({"isPlayMusic":0,"pad":")" + std::string(60000, 'x') + "\"}";
    writeFile(dir / "settings.json", content);
    Settings s(dir.path());
    s.setString("currentLanguage", std::string(6000, 'r'));
    EXPECT_EQ(readFile(dir / "settings.json"), content);
    EXPECT_EQ(s.getString("currentLanguage", "").size(), 6000u);
    ASSERT_EQ(Log::lines().size(), 1u);
    EXPECT_NE(Log::lines()[0].text.find("larger than 64 KiB"), std::string::npos);
    // The value in memory is still too large, so an explicit save is refused too, and the old file
    // remains for the next start.
    EXPECT_FALSE(s.save());
    EXPECT_EQ(Settings(dir.path()).getInt("isPlayMusic", 1), 0);
}

TEST_F(SettingsTest, TemporaryFilesOfKilledWritesAreRemovedAfterAMinute) {
    writeFile(dir / "settings.json.tmp-old", "{");
    writeFile(dir / "settings.json.tmp-new", "{");
    // As old as the file to be removed but with another prefix, so age alone must not be enough to
    // delete it.
    writeFile(dir / "other.tmp-old", "{");
    // Two minutes is past the limit of one; the "-new" file keeps its fresh time.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
    std::filesystem::last_write_time(dir / "settings.json.tmp-old", old);
    std::filesystem::last_write_time(dir / "other.tmp-old", old);
    Settings s(dir.path());
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json.tmp-old"));
    // A write going on in a toy beside this one.
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.json.tmp-new"));
    EXPECT_TRUE(std::filesystem::exists(dir / "other.tmp-old"));
}

TEST_F(SettingsTest, AFailedWriteIsLoggedAndKeepsTheValueInMemory) {
    // A regular file where the folder belongs makes the write fail whatever permissions the test
    // runs with.
    writeFile(dir / "occupied", "a file where the folder should be");
    Settings s(dir / "occupied");
    s.setInt("isPlayMusic", 0);
    EXPECT_EQ(s.getInt("isPlayMusic", 1), 0);
    EXPECT_TRUE(Log::contains("could not be written", Log::Level::Error));
    // A later try reports failure to the caller as well, not just in the log.
    EXPECT_FALSE(s.save());
}

TEST_F(SettingsTest, DefaultFolderFollowsXdgConfigHome) {
    const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
    // Both values are copied before setenv, which may invalidate the pointers from getenv; after
    // that the pointers serve only to tell whether a variable was set.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";

    setenv("HOME", "/home/child", 1);
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(Settings::defaultDirectory(), "/cfg/pebblejar");
    // A relative XDG_CONFIG_HOME is treated like an unset one: both lead to .config under HOME.
    setenv("XDG_CONFIG_HOME", "relative/cfg", 1);
    EXPECT_EQ(Settings::defaultDirectory(), "/home/child/.config/pebblejar");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(Settings::defaultDirectory(), "/home/child/.config/pebblejar");

    if (oldXdg) setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(SettingsTest, OpenReplacesTheSharedStore) {
    Settings::open(dir.path()).setInt("isPlayVoice", 0);
    // The store that open() returns and the one from shared() hold the same values.
    EXPECT_EQ(Settings::shared().getInt("isPlayVoice", 1), 0);
    EXPECT_EQ(Settings::shared().directory(), dir.path());
    TempDir other;
    Settings::open(other.path());
    // Nothing carries over from the first folder: its stored 0 is gone and the empty folder gives
    // the default 1.
    EXPECT_EQ(Settings::shared().getInt("isPlayVoice", 1), 1);
}
