// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/InstanceLock.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // A null value removes the variable for the test. The name is kept as a pointer and must
    // outlive this object, as string literals do; the old value is copied, since the text getenv
    // returns may not survive the change.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again instead of being left with an empty
        // value, which programs can tell apart.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Reads the bytes unchanged; a file that cannot be opened gives an empty text rather than an
// error.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    // The stream is a temporary, so the file is written out and closed by the end of the
    // statement, before a lock looks at it.
    std::ofstream(file, std::ios::binary) << text;
}

// True when nobody holds a flock on the file.
bool unlocked(const std::filesystem::path& file) {
    // A flock belongs to the open file description, so this separate open is refused even when the
    // holder is the same process. LOCK_NB makes it return at once instead of waiting, and closing
    // the descriptor drops the lock it took. A file that cannot be opened counts as not unlocked.
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool free = flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return free;
}

}  // namespace

TEST(InstanceLock, ASecondLockIsRefusedWithTheHoldersIdUntilTheFirstGoes) {
    TempDir dir;
    const auto file = dir / "run" / "pebblejar.lock";  // the folder is made when missing
    {
        // The inner scope ends the first lock's life, so that the last lock below can show that
        // the file is free again.
        InstanceLock first({file});
        ASSERT_TRUE(first.held()) << first.error();
        EXPECT_EQ(first.file(), file);
        InstanceLock second({file});
        EXPECT_FALSE(second.held());
        // Being refused because of another holder is an outcome of its own: heldElsewhere is true
        // and the error stays empty. Both locks live in this process, so the holder's id is its
        // own.
        EXPECT_TRUE(second.heldElsewhere());
        EXPECT_EQ(second.holderPid(), static_cast<long>(getpid()));
        EXPECT_TRUE(second.error().empty());
    }
    InstanceLock again({file});
    EXPECT_TRUE(again.held());
}

TEST(InstanceLock, TheHolderIsAnotherProcessWhenAnotherProcessHoldsIt) {
    TempDir dir;
    const auto file = dir / "pebblejar.lock";
    // The child reports through ready that it has tried the lock, and waits on done until the
    // parent has finished looking.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must leave by _exit: it skips destructors and exit handlers, so the child neither
    // destroys its copy of dir nor goes on with the remaining tests.
    if (child == 0) {
        InstanceLock held({file});
        char c = held.held() ? 'y' : 'n';
        // The read blocks while the lock is still in scope, which keeps it held for as long as the
        // parent checks.
        if (write(ready[1], &c, 1) != 1 || read(done[0], &c, 1) < 0) _exit(1);
        _exit(0);
    }
    char c = 0;
    // Waiting for this byte settles the order; without it the parent could take the lock before
    // the child does.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    InstanceLock second({file});
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_EQ(second.holderPid(), static_cast<long>(child));
    ASSERT_EQ(write(done[1], "x", 1), 1);
    int status = 0;
    // Waiting for the child reaps it, so that no ended process is left behind for the rest of the
    // run.
    waitpid(child, &status, 0);
    for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);
}

// Where the folder is shared, another user can put a link or a file of their
// own where the lock goes: the lock passes over it and leaves what it points
// to alone, and it never writes into a file that is already there.
TEST(InstanceLock, PassesOverWhatIsNotARegularFileOfItsOwnAndWritesNothing) {
    TempDir dir;
    const auto target = dir / "the-users-document";
    writeText(target, "precious\n");
    const auto link = dir / "link.lock";
    std::filesystem::create_symlink(target, link);
    const auto dangling = dir / "dangling.lock";
    // Opening this link with leave to create would make the file it points to, so the test checks
    // at the end that nothing-here still does not exist.
    std::filesystem::create_symlink(dir / "nothing-here", dangling);
    const auto fifo = dir / "fifo.lock";
    // Opening a FIFO for one direction normally blocks until someone opens the other end, so a
    // lock that did so would hang this test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const auto folder = dir / "folder.lock";
    std::filesystem::create_directory(folder);
    const auto existing = dir / "existing.lock";
    writeText(existing, "kept as it is\n");

    // The places are tried in order, so the one usable file comes last and is reached only when
    // the four before it are passed over.
    InstanceLock lock({link, dangling, fifo, folder, existing});
    ASSERT_TRUE(lock.held()) << lock.error();
    EXPECT_EQ(lock.file(), existing);
    EXPECT_EQ(readText(existing), "kept as it is\n");
    EXPECT_EQ(readText(target), "precious\n");
    // It is not enough that the text is unchanged: a lock taken through the link would also hold
    // the user's document.
    EXPECT_TRUE(unlocked(target));
    EXPECT_FALSE(std::filesystem::exists(dir / "nothing-here"));

    // With no usable place left the lock is neither held nor held elsewhere, and its error gives a
    // reason for each place it tried.
    InstanceLock nowhere({link, fifo, folder});
    EXPECT_FALSE(nowhere.held());
    EXPECT_FALSE(nowhere.heldElsewhere());
    for (const char* reason :
         {"link.lock: it is a symbolic link", "fifo.lock: it is not a regular file",
          "folder.lock: Is a directory"})
        EXPECT_NE(nowhere.error().find(reason), std::string::npos) << nowhere.error();
}

TEST(InstanceLock, PassesOverAFileOfAnotherUser) {
    TempDir dir;
    const auto theirs = dir / "theirs.lock";
    writeText(theirs, "");
    // When the call succeeds the test runs as root, who could open the file anyway, so the file
    // must be refused for its owner and not for its permissions.
    if (chown(theirs.c_str(), 65534, 65534) != 0) GTEST_SKIP() << "only root can give a file away";
    const auto ours = dir / "ours.lock";
    InstanceLock lock({theirs, ours});
    ASSERT_TRUE(lock.held()) << lock.error();
    EXPECT_EQ(lock.file(), ours);
    EXPECT_TRUE(unlocked(theirs));
    InstanceLock only({theirs});
    EXPECT_NE(only.error().find("belongs to user 65534"), std::string::npos) << only.error();
}

TEST(InstanceLock, APlaceThatCannotBeMadeFallsBackToTheNext) {
    TempDir dir;
    // A file lies where the first place needs a folder, so that folder cannot be made. The second
    // place's folder is missing too, but can be made.
    writeText(dir / "occupied", "a file where a folder should be");
    const auto next = dir / "next" / "pebblejar.lock";
    InstanceLock lock({dir / "occupied" / "pebblejar.lock", next});
    ASSERT_TRUE(lock.held()) << lock.error();
    EXPECT_EQ(lock.file(), next);

    // The folder's own fault is named, not the missing file that follows from it.
    InstanceLock none({dir / "occupied" / "state" / "pebblejar.lock"});
    EXPECT_FALSE(none.held());
    // The path goes two levels below the file, so making the state folder fails because its parent
    // is not a directory.
    EXPECT_EQ(none.error(), (dir / "occupied/state/pebblejar.lock").string() +
                                ": cannot make the folder " + (dir / "occupied/state").string() +
                                ": Not a directory");
}

TEST(InstanceLock, AReadOnlyHomeIsNamedAsTheCause) {
    TempDir dir;
    if (::geteuid() == 0) GTEST_SKIP() << "a read-only home holds nothing back from root";
    fs::create_directories(dir / "home");
    // The owner may list and enter the folder but not create in it, so .local cannot be made.
    fs::permissions(dir / "home", fs::perms::owner_read | fs::perms::owner_exec);
    InstanceLock readOnly({dir / "home" / ".local/state/pebblejar/pebblejar.lock"});
    // The permissions come back before the check: the message is already stored, and the folder
    // can be cleared away even if the check fails.
    fs::permissions(dir / "home", fs::perms::owner_all);
    EXPECT_NE(readOnly.error().find("Permission denied"), std::string::npos) << readOnly.error();
}

// su, sudo and ssh sessions differ in HOME and the XDG folders; every start
// of one user must find the same lock all the same.
TEST(InstanceLock, ItsPlacesDependOnTheUserAloneOrOnTheDataFolder) {
    const auto places = InstanceLock::places(std::nullopt);
    ASSERT_FALSE(places.empty());
    // The result points to storage that later calls may overwrite, so it is used at once. It gives
    // the home folder from the user database, which does not follow HOME.
    const passwd* user = getpwuid(geteuid());
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(places[0],
              std::filesystem::path(user->pw_dir) / ".local/state/pebblejar/pebblejar.lock");
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", "/tmp/elsewhere");
        ScopedEnv home("HOME", "/tmp/another-home");
        ScopedEnv state("XDG_STATE_HOME", "/tmp/another-state");
        ScopedEnv config("XDG_CONFIG_HOME", "/tmp/another-config");
        EXPECT_EQ(InstanceLock::places(std::nullopt), places);
    }
    {
        // Missing variables must change the places as little as different ones do.
        ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
        ScopedEnv home("HOME", nullptr);
        EXPECT_EQ(InstanceLock::places(std::nullopt), places);
    }
    // A data folder gives exactly one place, with none of the user's own as a fallback.
    EXPECT_EQ(InstanceLock::places("/data/toy"),
              std::vector<std::filesystem::path>{"/data/toy/pebblejar.lock"});
}
