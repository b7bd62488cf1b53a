// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/web/WebSettingsStore.h"

#include <sys/stat.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

extern "C" {
int pj_store_restore(const char* key, const char* path);
int pj_store_save(const char* key, const char* path);
}

namespace engine {
namespace {

constexpr const char* kStorageKey = "pebblejar/settings.json";

// The file's inode: each write of the store puts a new file in place.
unsigned long long fileIdOf(const std::filesystem::path& file) {
    struct stat s {};
    // 0 stands for a file that cannot be read by stat, such as one not written yet.
    return ::stat(file.c_str(), &s) == 0 ? static_cast<unsigned long long>(s.st_ino) : 0;
}

}  // namespace

WebSettingsStore::WebSettingsStore(std::filesystem::path directory)
    : file_(directory / Settings::kFileName) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    // Must run before Settings::open below, so that the store finds the restored file when it
    // opens.
    pj_store_restore(kStorageKey, file_.c_str());
    // Taken before the store opens: if opening replaces the file, the next keep() sees a new inode
    // and copies it.
    fileId_ = fileIdOf(file_);
    Settings::open(std::move(directory));
}

void WebSettingsStore::keep() {
    const unsigned long long id = fileIdOf(file_);
    if (id == fileId_ || id == 0) return;
    // Noted before the copy is tried, so a failing storage logs one error per replaced file, not
    // one per frame.
    fileId_ = id;
    if (!pj_store_save(kStorageKey, file_.c_str()))
        Log::error("Could not keep the settings in the browser's storage");
}

}  // namespace engine
