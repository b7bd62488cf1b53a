#pragma once
// Only one toy at a time: an exclusive lock (flock) on a file, held for the
// life of the object. The system drops the lock when the process ends, however
// it ends, so a crash never leaves a stale lock behind. The file holds the
// holder's process id, for the message a second start gives.

#include <filesystem>
#include <string>

class InstanceLock {
public:
    // $XDG_RUNTIME_DIR/pebblejar.lock when that is an absolute path, else
    // pebblejar.lock in `fallbackDirectory` (the settings folder).
    static std::filesystem::path defaultPath(const std::filesystem::path& fallbackDirectory);

    // Tries to take the lock at once, without waiting; creates the file and its
    // folder when missing.
    explicit InstanceLock(const std::filesystem::path& file);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this object holds the lock.
    bool held() const { return held_; }
    // True when another process (or another lock object) holds it.
    bool heldElsewhere() const { return heldElsewhere_; }
    // The holder's process id as its file says, 0 when unknown (only with heldElsewhere).
    long holderPid() const { return holderPid_; }
    // Why the file could not be opened or locked (then neither held nor heldElsewhere).
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    bool held_ = false;
    bool heldElsewhere_ = false;
    long holderPid_ = 0;
    std::string error_;
};
