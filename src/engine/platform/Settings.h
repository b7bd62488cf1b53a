// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stored settings: integer and string values by key, kept as one JSON file
// ("settings.json") in the settings folder. The file is read once, when the
// store opens; every set writes it through at once.
//
// A write replaces the file atomically (a temporary file in the same folder,
// fsync, rename over the old one, fsync of the folder): a crash or power cut at
// any moment leaves either the old or the new settings, never a torn file.
// Keys this program does not know are kept as they are, to the digit; the file
// is written compact, and never so that the next start would set it aside
// (then the change is logged and lives in memory only).
//
// A temporary file that a killed write left (older than a minute) is removed
// when the store opens.
//
// A file that cannot be read or parsed, that is not a regular file, is larger
// than 64 KiB or nests deeper than 64 levels is set aside, kept under the name
// "settings.json.broken-<UTC time>", logged as one error line, and the store
// starts empty, so every read gives its default.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    // Opens the store in `directory`, reading its file if there is one. The
    // folder is created on the first write.
    explicit Settings(std::filesystem::path directory);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // $XDG_CONFIG_HOME/pebblejar when that is an absolute path, else
    // ~/.config/pebblejar.
    static std::filesystem::path defaultDirectory();
    // The process-wide store, opened in defaultDirectory() on first use unless
    // open() came first.
    static Settings& shared();
    // Opens the process-wide store in `directory` instead (a data folder given on
    // the command line; tests). Reads the file there anew.
    static Settings& open(std::filesystem::path directory);

    bool hasKey(std::string_view key) const;
    // The integer under `key`; `defaultValue` when the key is absent or holds
    // something other than a 32-bit integer.
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue) const;
    // The string under `key`; `defaultValue` when absent or not a string.
    std::string getString(std::string_view key, std::string_view defaultValue) const;

    // Store the value and write the file at once.
    void setInt(std::string_view key, std::int32_t value);
    void setString(std::string_view key, std::string_view value);

    // Writes the file now. False when it could not be written or would be too
    // large or deep to read back (logged); the values in memory stay as they are.
    bool save();

    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path file() const { return directory_ / kFileName; }

private:
    struct Values;
    void load();
    // Keeps `valueText` (JSON) under `key` and writes the file when it changed.
    void store(std::string_view key, std::string valueText);
    void setAside(const std::string& reason);

    std::filesystem::path directory_;
    std::unique_ptr<Values> values_;
};

}  // namespace engine
