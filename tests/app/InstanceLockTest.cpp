#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "app/InstanceLock.h"
#include "support/TempDir.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(InstanceLock, ASecondLockOnTheSameFileIsRefusedUntilTheFirstGoes) {
    TempDir dir;
    const auto file = dir / "run" / "pebblejar.lock";  // the folder is made when missing
    {
        InstanceLock first(file);
        ASSERT_TRUE(first.held()) << first.error();
        InstanceLock second(file);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.heldElsewhere());
        EXPECT_EQ(second.holderPid(), static_cast<long>(getpid()));
        EXPECT_TRUE(second.error().empty());
    }
    InstanceLock again(file);
    EXPECT_TRUE(again.held());
}

TEST(InstanceLock, AFileThatCannotBeOpenedIsAnErrorNotAnotherToy) {
    TempDir dir;
    InstanceLock lock(dir.path());  // a folder, not a file
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(lock.heldElsewhere());
    EXPECT_NE(lock.error().find(dir.path().string()), std::string::npos);
}

TEST(InstanceLock, LivesInTheRuntimeFolderWhenThereIsOneElseBesideTheSettings) {
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", "/run/user/1000");
        EXPECT_EQ(InstanceLock::defaultPath("/home/a/.config/pebblejar"),
                  "/run/user/1000/pebblejar.lock");
    }
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", "relative/dir");
        EXPECT_EQ(InstanceLock::defaultPath("/home/a/.config/pebblejar"),
                  "/home/a/.config/pebblejar/pebblejar.lock");
    }
    ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(InstanceLock::defaultPath("/home/a/.config/pebblejar"),
              "/home/a/.config/pebblejar/pebblejar.lock");
}
