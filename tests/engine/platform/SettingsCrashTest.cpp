// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// The text written with counter n: its length changes every write, so a torn
// file could not pass for a whole one.
std::string textFor(int n) {
    return std::string(static_cast<std::size_t>(50 + (n * 37) % 3000),
                       static_cast<char>('a' + n % 26));
}

[[noreturn]] void writeForever(const std::filesystem::path& dir, int ackFd) {
    Settings s(dir);
    for (int n = s.getInt("counter", 0) + 1;; ++n) {
        s.setInt("counter", n);
        s.setString("text", textFor(n));
        if (::write(ackFd, "w", 1) != 1) _exit(3);
    }
}

}  // namespace

// A writer killed at any moment leaves a whole settings file: the one before
// its last write or the one after, never a mix.
TEST(SettingsCrash, AWriterKilledAtAnyMomentLeavesAWholeFile) {
    TempDir dir;
    Log::clear();
    int reached = 0;
    for (int round = 0; round < 120; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            writeForever(dir.path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Wait for a few finished writes, then spin a varying while so the kill
        // lands at a different point of the next write each round.
        const int acks = 1 + round % 4;
        int got = 0;
        char c;
        while (got < acks && ::read(pipeFds[0], &c, 1) == 1) ++got;
        std::atomic<int> spin{0};
        while (spin.fetch_add(1, std::memory_order_relaxed) < (round * 7919) % 200000) {
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        ASSERT_EQ(got, acks) << "the writer died by itself in round " << round;
        ASSERT_TRUE(WIFSIGNALED(status));

        Settings check(dir.path());
        const int counter = check.getInt("counter", -1);
        ASSERT_GE(counter, reached + acks) << "round " << round;
        const std::string text = check.getString("text", "");
        ASSERT_TRUE(text == textFor(counter) || text == textFor(counter - 1)) << "round " << round;
        reached = counter;
    }
    EXPECT_FALSE(Log::contains("Settings", Log::Level::Error));
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(e.path().filename().string().starts_with("settings.json.broken-"));
}
