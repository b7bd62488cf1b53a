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
        ASSERT_TRUE(first.Held()) << first.Error();
        InstanceLock second(file);
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.HeldElsewhere());
        EXPECT_EQ(second.HolderPid(), static_cast<long>(getpid()));
        EXPECT_TRUE(second.Error().empty());
    }
    InstanceLock again(file);
    EXPECT_TRUE(again.Held());
}

TEST(InstanceLock, AFileThatCannotBeOpenedIsAnErrorNotAnotherToy) {
    TempDir dir;
    InstanceLock lock(dir.path());  // a folder, not a file
    EXPECT_FALSE(lock.Held());
    EXPECT_FALSE(lock.HeldElsewhere());
    EXPECT_NE(lock.Error().find(dir.path().string()), std::string::npos);
}

TEST(InstanceLock, LivesInTheRuntimeFolderWhenThereIsOneElseBesideTheSettings) {
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", "/run/user/1000");
        EXPECT_EQ(InstanceLock::DefaultPath("/home/a/.config/pebblejar"),
                  "/run/user/1000/pebblejar.lock");
    }
    {
        ScopedEnv runtime("XDG_RUNTIME_DIR", "relative/dir");
        EXPECT_EQ(InstanceLock::DefaultPath("/home/a/.config/pebblejar"),
                  "/home/a/.config/pebblejar/pebblejar.lock");
    }
    ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    EXPECT_EQ(InstanceLock::DefaultPath("/home/a/.config/pebblejar"),
              "/home/a/.config/pebblejar/pebblejar.lock");
}
