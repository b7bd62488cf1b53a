// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Only one toy at a time: an exclusive lock (flock) on a file, held for the
// life of the object. The system drops the lock when the process ends, however
// it ends, so a crash never leaves a stale lock behind.
//
// The file is opened read-only, without following a link, and only used when
// it is a regular file of this user: a link or file that someone else put in
// its place is refused, and nothing is ever written to it. The holder's process
// id comes from the system's list of held locks.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class InstanceLock {
public:
    // The places the lock is tried at, in this order. With a data folder, only
    // pebblejar.lock in it: a toy kept in a folder of its own is a toy of its
    // own. Otherwise ~/.local/state/pebblejar/pebblejar.lock, with ~ the home
    // the system's user database gives this user id, then
    // /run/user/<uid>/pebblejar.lock when that folder is the user's own. No
    // environment variable moves them, so every start of one user (su, sudo,
    // ssh, a desktop session) finds the same lock.
    static std::vector<std::filesystem::path> places(
        const std::optional<std::filesystem::path>& dataFolder);

    // Tries to take the lock at the first usable place, without waiting; a
    // place whose file cannot be opened or is refused is passed over for the
    // next. Creates the file and its folder when missing.
    explicit InstanceLock(const std::vector<std::filesystem::path>& places);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this object holds the lock.
    bool held() const { return held_; }
    // True when another process (or another lock object) holds it.
    bool heldElsewhere() const { return heldElsewhere_; }
    // The holder's process id, 0 when the system does not tell (only with heldElsewhere).
    long holderPid() const { return holderPid_; }
    // The file held, or found held elsewhere; empty when neither.
    const std::filesystem::path& file() const { return file_; }
    // Why no place could be used, one reason per place (then neither held nor heldElsewhere).
    const std::string& error() const { return error_; }

private:
    // Takes the lock at one place or finds it held there; false with `problem`
    // set when the place cannot be used.
    bool tryPlace(const std::filesystem::path& file, std::string& problem);

    int fd_ = -1;
    bool held_ = false;
    bool heldElsewhere_ = false;
    long holderPid_ = 0;
    std::filesystem::path file_;
    std::string error_;
};
