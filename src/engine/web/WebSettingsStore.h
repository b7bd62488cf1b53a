// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stored settings in the browser. The settings file lives in the page's
// memory file system: it is copied from the browser's storage (localStorage)
// before the store opens, and back each time the store has replaced it, so a
// switch set before a reload is set after it.

#include <filesystem>

namespace engine {

class WebSettingsStore {
public:
    // Restores the file into `directory` and opens the process-wide store there.
    explicit WebSettingsStore(std::filesystem::path directory);

    // Copies the file to the browser's storage when it was replaced since the
    // last call: called after every frame, it costs one stat() when nothing changed.
    void keep();

private:
    std::filesystem::path file_;
    unsigned long long fileId_ = 0;  // the inode the file had when last kept; 0: none
};

}  // namespace engine
