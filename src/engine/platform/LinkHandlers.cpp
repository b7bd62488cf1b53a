// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/LinkHandlers.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/platform/FileRead.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Finds which installed program opens a kind of link, and rewrites store links into a form that a
// desktop knows. findLinkHandler builds the XDG folder lists from the Environment, asks the
// association files for desktop entry ids, and falls back to scanning the entries themselves. Both
// passes read their files through valuesOf. The order of the folder lists decides which program
// wins, so it must be kept.
constexpr std::string_view kStorePrefix = "market://details?id=";

std::string variable(const Environment& environment, std::string_view name,
                     std::string_view fallback) {
    // A variable that is set but empty counts as unset and gives the fallback.
    const std::optional<std::string> value = environment(name);
    return value && !value->empty() ? *value : std::string(fallback);
}

// Splits at colons and drops empty entries but keeps relative ones, so a caller that needs
// absolute folders must check for them, as findOnPath does.
std::vector<fs::path> folders(const std::string& list) {
    std::vector<fs::path> out;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t colon = std::min(list.find(':', start), list.size());
        if (colon > start) out.emplace_back(list.substr(start, colon - start));
        start = colon + 1;
    }
    return out;
}

std::string home(const Environment& environment) {
    return variable(environment, "HOME", "");
}

// The "applications" folders, the user's first.
std::vector<fs::path> applicationFolders(const Environment& environment) {
    // The order is the precedence: desktopEntry and findLinkHandler take the first match. With
    // HOME "/home/u" and no XDG variables set, the list is /home/u/.local/share/applications,
    // /usr/local/share/applications, /usr/share/applications.
    std::vector<fs::path> out{
        fs::path(variable(environment, "XDG_DATA_HOME", home(environment) + "/.local/share")) /
        "applications"};
    for (const fs::path& d :
         folders(variable(environment, "XDG_DATA_DIRS", "/usr/local/share:/usr/share")))
        out.push_back(d / "applications");
    return out;
}

// The mimeapps.list files, in the order that xdg-open reads them.
std::vector<fs::path> associationFiles(const Environment& environment) {
    // Configuration folders come before the data folders, so a choice made in the user's
    // configuration beats one shipped beside the desktop entries.
    std::vector<fs::path> out{
        fs::path(variable(environment, "XDG_CONFIG_HOME", home(environment) + "/.config")) /
        "mimeapps.list"};
    for (const fs::path& d : folders(variable(environment, "XDG_CONFIG_DIRS", "/etc/xdg")))
        out.push_back(d / "mimeapps.list");
    for (const fs::path& d : applicationFolders(environment)) out.push_back(d / "mimeapps.list");
    return out;
}

// Empty items are dropped, so the closing semicolon usual in these lists adds nothing:
// "a.desktop;;b.desktop;" gives two ids.
std::vector<std::string> splitList(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (end > start) out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Desktop entries and mimeapps.list files are a few KiB.
constexpr std::size_t kMaxListBytes = 1024 * 1024;

// The values of `key` in the file's `sections`, in file order; none when it is
// not a regular file (a FIFO among the entries must not hold the toy).
std::vector<std::string> valuesOf(const fs::path& file,
                                  std::initializer_list<std::string_view> sections,
                                  std::string_view key) {
    std::vector<std::string> out;
    std::string problem;
    const std::optional<std::string> text = readRegularFile(file, kMaxListBytes, problem);
    if (!text) return out;
    bool inSection = false;
    for (std::size_t start = 0; start < text->size();) {
        const std::size_t end = std::min(text->find('\n', start), text->size());
        // Trimming also removes the carriage return of a file with CRLF line ends, which would
        // otherwise spoil the comparison with a section name.
        const std::string_view l = trimmed(std::string_view(*text).substr(start, end - start));
        start = end + 1;
        if (l.starts_with('[')) {
            // The whole line is compared, brackets included, so `sections` must be given with
            // them. Each header sets the flag anew, and a section that appears twice is read both
            // times.
            inSection = std::find(sections.begin(), sections.end(), l) != sections.end();
            continue;
        }
        // Only the first equals sign divides key from value. The key must match exactly, so a
        // localized "MimeType[de]" is not taken for "MimeType".
        const std::size_t equals = l.find('=');
        if (!inSection || equals == std::string_view::npos || trimmed(l.substr(0, equals)) != key)
            continue;
        for (std::string& v : splitList(trimmed(l.substr(equals + 1)))) out.push_back(std::move(v));
    }
    return out;
}

std::optional<fs::path> desktopEntry(const std::string& id,
                                     const std::vector<fs::path>& applications) {
    for (const fs::path& folder : applications) {
        std::error_code ec;
        // The error code overload turns a missing folder into a plain false, and the search moves
        // on to the next folder.
        if (fs::is_regular_file(folder / id, ec)) return folder / id;
    }
    return std::nullopt;
}

}  // namespace

std::string desktopLink(std::string_view url) {
    if (url.starts_with(kStorePrefix) && url.size() > kStorePrefix.size())
        return "appstream://" + std::string(url.substr(kStorePrefix.size()));
    return std::string(url);
}

std::string urlScheme(std::string_view url) {
    const std::size_t colon = url.find(':');
    // Refusing a colon in first place also guarantees that `scheme` is not empty when front() is
    // called below.
    if (colon == std::string_view::npos || colon == 0) return "";
    std::string scheme(url.substr(0, colon));
    for (char& c : scheme) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && c != '+' && c != '-' && c != '.') return "";
        c = static_cast<char>(std::tolower(u));
    }
    // A scheme must begin with a letter, so "3d:x" has none.
    return std::isalpha(static_cast<unsigned char>(scheme.front())) ? scheme : "";
}

std::optional<fs::path> findOnPath(std::string_view program, const Environment& environment) {
    for (const fs::path& folder : folders(variable(environment, "PATH", ""))) {
        // A relative entry names a folder below wherever the toy was started.
        if (!folder.is_absolute()) continue;
        const fs::path candidate = folder / program;
        std::error_code ec;
        // Both tests are needed: a folder can pass X_OK too, where it means permission to search
        // it.
        if (fs::is_regular_file(candidate, ec) && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

std::optional<fs::path> findLinkHandler(std::string_view scheme, const Environment& environment) {
    if (scheme.empty()) return std::nullopt;
    // The comparisons below respect case, so `scheme` should be in lower case, as urlScheme
    // returns it.
    const std::string mime = "x-scheme-handler/" + std::string(scheme);
    const std::vector<fs::path> applications = applicationFolders(environment);
    // An id without a desktop entry in any folder, as after an uninstall, is passed over and the
    // next one tried. Only when all lists are used up does the scan of the folders begin.
    for (const fs::path& list : associationFiles(environment))
        for (const std::string& id :
             valuesOf(list, {"[Default Applications]", "[Added Associations]"}, mime))
            if (auto entry = desktopEntry(id, applications)) return entry;
    for (const fs::path& folder : applications) {
        std::error_code ec;
        std::vector<fs::path> entries;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().extension() == ".desktop") entries.push_back(it->path());
        // Listed in a fixed order, so that the same folders name the same handler.
        std::sort(entries.begin(), entries.end());
        for (const fs::path& entry : entries) {
            const std::vector<std::string> types = valuesOf(entry, {"[Desktop Entry]"}, "MimeType");
            if (std::find(types.begin(), types.end(), mime) != types.end()) return entry;
        }
    }
    return std::nullopt;
}

}  // namespace engine
