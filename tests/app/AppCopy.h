// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app beside a Resources folder and a locale folder (the translations) of
// its own whose files link to the built ones, so that one of them can be
// replaced or removed without touching the build; runs of it keep their
// settings in the copy's folder.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempDir.h"

namespace app_copy {

namespace fs = std::filesystem;

inline std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

inline std::string textOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Outcome {
    int exitCode = -1;
    std::string err;
};

class AppCopy {
public:
    AppCopy() {
        std::error_code ec;
        fs::create_hard_link(PJ_PEBBLEJAR, app(), ec);
        if (ec) fs::copy_file(PJ_PEBBLEJAR, app());
        linkFiles(PJ_RESOURCES_DIR, resources());
        linkFiles(fs::path(PJ_PEBBLEJAR).parent_path() / "locale", catalogs());
    }

    fs::path app() const { return dir_ / "pebblejar"; }
    fs::path resources() const { return dir_ / "Resources"; }
    fs::path catalogs() const { return dir_ / "locale"; }
    // A file for the runs' output (screenshots …) in the copy's folder.
    fs::path file(const std::string& name) const { return dir_ / name; }

    // Replaces the resource file `file` (with its extension) by `bytes`.
    void replace(const std::string& file, const std::string& bytes) const {
        fs::remove(resources() / file);
        std::ofstream(resources() / file, std::ios::binary) << bytes;
    }
    std::string builtText(const std::string& file) const {
        return textOf(fs::path(PJ_RESOURCES_DIR) / file);
    }

    // Runs the copy with `arguments`; `environment` ("NAME=value …", through
    // env(1)) is added to the test's own.
    Outcome run(const std::string& arguments, const std::string& environment = {}) const {
        const std::string command =
            (environment.empty() ? std::string() : "env " + environment + " ") +
            quoted(app().string()) + " " + arguments + " --data-dir " +
            quoted((dir_ / "settings").string()) + " > " + quoted((dir_ / "out.txt").string()) +
            " 2> " + quoted((dir_ / "err.txt").string());
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, textOf(dir_ / "err.txt")};
    }

private:
    static void linkFiles(const fs::path& built, const fs::path& copy) {
        fs::create_directory(copy);
        for (const auto& entry : fs::recursive_directory_iterator(built)) {
            const fs::path target = copy / fs::relative(entry.path(), built);
            if (entry.is_directory())
                fs::create_directories(target);
            else
                fs::create_symlink(entry.path(), target);
        }
    }

    TempDir dir_;
};

}  // namespace app_copy
