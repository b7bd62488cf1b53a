// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstanceLock.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* kLockName = "pebblejar.lock";

// The process holding a flock on the file, from /proc/locks, whose lines read
// "1: FLOCK  ADVISORY  WRITE 4711 fe:00:10953617 0 EOF" (device in hex, inode).
long lockHolder(const struct stat& file) {
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string number, kind, advisory, access, where;
        long pid = 0;
        if (!(fields >> number >> kind >> advisory >> access >> pid >> where) || kind != "FLOCK")
            continue;
        unsigned deviceMajor = 0, deviceMinor = 0;
        unsigned long inode = 0;
        if (std::sscanf(where.c_str(), "%x:%x:%lu", &deviceMajor, &deviceMinor, &inode) != 3)
            continue;
        if (deviceMajor == major(file.st_dev) && deviceMinor == minor(file.st_dev) &&
            inode == file.st_ino)
            return pid > 0 ? pid : 0;
    }
    return 0;
}

}  // namespace

std::vector<std::filesystem::path> InstanceLock::places(
    const std::optional<std::filesystem::path>& dataFolder) {
    if (dataFolder) return {*dataFolder / kLockName};
    std::vector<std::filesystem::path> places;
    const uid_t uid = geteuid();
    if (const passwd* user = getpwuid(uid);
        user && user->pw_dir && std::filesystem::path(user->pw_dir).is_absolute())
        places.push_back(std::filesystem::path(user->pw_dir) / ".local" / "state" / "pebblejar" /
                         kLockName);
    // The session's runtime folder is made by the system, never by us, and
    // only used when no one else can write to it.
    const std::filesystem::path runtime = "/run/user/" + std::to_string(uid);
    struct stat info {};
    if (stat(runtime.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == uid &&
        (info.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        places.push_back(runtime / kLockName);
    return places;
}

InstanceLock::InstanceLock(const std::vector<std::filesystem::path>& places) {
    for (const std::filesystem::path& place : places) {
        std::string problem;
        if (tryPlace(place, problem)) return;
        error_ += (error_.empty() ? "" : "; ") + place.string() + ": " + problem;
    }
    if (places.empty()) error_ = "no place for the lock";
}

bool InstanceLock::tryPlace(const std::filesystem::path& file, std::string& problem) {
    // A folder that cannot be made is the cause to name (a read-only home's
    // EACCES), not the open's ENOENT that would follow.
    std::error_code ec;
    if (file.has_parent_path() && !std::filesystem::create_directories(file.parent_path(), ec) &&
        ec) {
        problem = "cannot make the folder " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    // O_NOFOLLOW: a link planted in a shared folder must not lead the lock to
    // another file. O_NONBLOCK: a FIFO in its place must not stall the start.
    // O_CLOEXEC: not inherited by programs the toy starts (a store link opened
    // in a browser).
    const int fd =
        open(file.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        problem = errno == ELOOP ? "it is a symbolic link" : std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0) {
        problem = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
    } else if (info.st_uid != geteuid()) {
        problem = "it belongs to user " + std::to_string(info.st_uid);
    } else if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
        fd_ = fd;
        held_ = true;
        file_ = file;
        return true;
    } else if (errno == EWOULDBLOCK) {
        heldElsewhere_ = true;
        holderPid_ = lockHolder(info);
        file_ = file;
        close(fd);
        return true;
    } else {
        problem = std::string("cannot lock it: ") + std::strerror(errno);
    }
    close(fd);
    return false;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) close(fd_);
}
