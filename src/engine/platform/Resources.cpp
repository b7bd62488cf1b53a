// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/Resources.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/FileRead.h"

namespace engine {
namespace {

// The largest picture of the toy is a few MiB; far more is no resource of it.
constexpr std::size_t kMaxResourceBytes = 256 * 1024 * 1024;

// The one root that all lookups share. It is worked out at the first call, even when that call
// comes from setRoot, which then replaces it.
std::filesystem::path& rootPath() {
    static std::filesystem::path root = Resources::defaultRoot();
    return root;
}

const std::vector<std::string>& usualExtensions() {
    // The order decides between files of one name: with x.png and x.json both present, find("x")
    // gives x.png. The empty entry comes first so that a path already written with its extension
    // is found as it stands.
    static const std::vector<std::string> exts{"",    "png", "jpg",   "json",
                                               "wav", "ogg", "bytes", "txt"};
    return exts;
}

}  // namespace

void Resources::setRoot(std::filesystem::path root) {
    rootPath() = std::move(root);
}
const std::filesystem::path& Resources::root() {
    // The reference is to the shared root itself, so a later setRoot changes what it shows.
    return rootPath();
}

std::filesystem::path Resources::defaultRoot() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without the executable's path, the root is relative to the working folder.
    if (ec) return "Resources";
    const std::filesystem::path dir = exe.parent_path();
    // Next to the binary in the build tree; in the data folder when installed.
    for (const auto& candidate : {dir / "Resources", dir.parent_path() / "Resources",
                                  (dir / PJ_DATA_FROM_BINARY / "Resources").lexically_normal()}) {
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    }
    // Returned even though no candidate exists, so lookups then find nothing.
    return dir / "Resources";
}

bool Resources::isSafePath(std::string_view path) {
    // A NUL would cut the name short when it reaches the system as a C string.
    if (path.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path p{std::string(path)};
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Whole parts are compared, so "a..b" passes, while "a/../b" is refused even though it would
    // stay below the root.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<std::filesystem::path> Resources::resolve(
    std::string_view path, const std::vector<std::string>& extensions) {
    // An empty path is simply not found; unlike a refused one, it leaves no log line.
    if (path.empty()) return std::nullopt;
    if (!isSafePath(path)) {
        Log::error("Refused resource path outside the resource root: " + std::string(path));
        return std::nullopt;
    }
    std::error_code ec;
    const std::filesystem::path base = root() / std::string(path);
    for (const std::string& ext : extensions) {
        std::filesystem::path candidate = base;
        // Appended rather than replacing an extension, so "figures.v2" becomes "figures.v2.png"
        // and not "figures.png".
        if (!ext.empty()) candidate += "." + ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> Resources::find(std::string_view path) {
    return resolve(path, usualExtensions());
}

std::optional<std::vector<std::uint8_t>> Resources::loadBytes(std::string_view path) {
    const auto file = find(path);
    if (!file) return std::nullopt;
    return readFile(*file);
}

std::optional<std::vector<std::uint8_t>> Resources::readFile(const std::filesystem::path& file) {
    // A FIFO or device put in place of a resource is refused, not waited on.
    std::string problem;
    const auto text = readRegularFile(file, kMaxResourceBytes, problem);
    if (!text) return std::nullopt;
    // Copies the text byte by byte, so the file's contents are briefly held twice.
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> Resources::loadText(std::string_view path) {
    auto bytes = loadBytes(path);
    if (!bytes) return std::nullopt;
    // The bytes are taken as they are, with no change of encoding or line ends.
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
