// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Packed resources under one root folder, loaded by path without extension
// ("Images/Atlas/figures", "Sounds/Effects/Circle_3"). A path that is absolute
// or climbs out of the root is refused with a log line.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    static void setRoot(std::filesystem::path root);
    static const std::filesystem::path& root();
    // The Resources/ folder beside the running executable or one above it (the
    // build tree), else the installed one: in the data folder the build names
    // by its path from the binary's folder.
    static std::filesystem::path defaultRoot();

    // The file for `path` with the first extension of `extensions` that exists
    // ("png", "wav" …; an empty entry means the path as given). None when the
    // path is refused or no such file exists.
    static std::optional<std::filesystem::path> resolve(std::string_view path,
                                                        const std::vector<std::string>& extensions);
    // The first file found for `path` among the usual extensions; none when the
    // path is refused or no such file exists.
    static std::optional<std::filesystem::path> find(std::string_view path);
    // The bytes of find(path).
    static std::optional<std::vector<std::uint8_t>> loadBytes(std::string_view path);
    // The bytes of a file already found; none when it cannot be opened or read
    // whole (a folder, a read error).
    static std::optional<std::vector<std::uint8_t>> readFile(const std::filesystem::path& file);
    static std::optional<std::string> loadText(std::string_view path);

    // True when `path` is relative, has no ".." part and no NUL: safe under the root.
    static bool isSafePath(std::string_view path);
};

}  // namespace engine
