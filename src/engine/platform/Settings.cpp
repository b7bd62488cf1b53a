// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/Settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/FileWrite.h"
#include "engine/platform/JsonMembers.h"

namespace engine {

// Each member as its text: keys of other versions are written back exactly as read.
struct Settings::Values {
    std::vector<JsonMember> members;

    const JsonMember* find(std::string_view name) const {
        for (const JsonMember& m : members)
            if (m.name == name) return &m;
        return nullptr;
    }
};

namespace {

// A settings file is a few hundred bytes and one or two levels deep; these
// leave room for keys of other versions and refuse whatever is not one.
constexpr std::size_t kMaxFileBytes = 64 * 1024;
constexpr int kMaxNesting = 64;

std::unique_ptr<Settings>& sharedStore() {
    static std::unique_ptr<Settings> store;
    return store;
}

std::string systemError(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// Temporary file, fsync, rename over, fsync of the folder: the rename is the
// single moment the new settings appear, and both fsyncs make it survive power loss.
// The temporary file is new and this writer's own, so that toys starting side by
// side (headless runs) never write into one file and rename it while half written.
bool replaceFile(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::string pattern = file.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        error = systemError("open");
        return false;
    }
    const std::filesystem::path temporary = pattern;
    // Readable by others only: the settings themselves are whole without it.
    if (::fchmod(fd, 0644) != 0)
        Log::error("Settings file " + file.string() + " stays private (" + systemError("fchmod") +
                   ")");
    const bool written = writeAll(fd, text.data(), text.size());
    if (!written) error = systemError("write");
    const bool synced = written && ::fsync(fd) == 0;
    if (written && !synced) error = systemError("fsync");
    // A close can report a write that failed late (on a network file system).
    const bool closed = ::close(fd) == 0;
    if (synced && !closed) error = systemError("close");
    if (!synced || !closed) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = systemError("rename");
        ::unlink(temporary.c_str());
        return false;
    }
    // In place now, but without this the rename itself may not outlive a power loss.
    const int dir = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) {
        error = systemError("open of the folder");
        return false;
    }
    const bool folderSynced = ::fsync(dir) == 0;
    if (!folderSynced) error = systemError("fsync of the folder");
    ::close(dir);
    return folderSynced;
}

// The whole file when it is a regular file of at most kMaxFileBytes; otherwise
// what is wrong with it. Reads no more than one byte past the cap, whatever
// the file's size.
std::string readBounded(int fd, std::string& text) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return systemError("it cannot be read");
    if (!S_ISREG(info.st_mode)) return "it is not a regular file";
    const std::string tooLarge =
        "it is larger than " + std::to_string(kMaxFileBytes / 1024) + " KiB";
    if (info.st_size > static_cast<off_t>(kMaxFileBytes)) return tooLarge;
    text.resize(kMaxFileBytes + 1);
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return systemError("it cannot be read");
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    if (got > kMaxFileBytes) return tooLarge;
    text.resize(got);
    return {};
}

// What makes `text` no settings file, as the loader sees it; "" for none.
// Nesting is checked while parsing: a value too deep is dropped before it is built.
std::string problemOf(std::string_view text) {
    if (text.size() > kMaxFileBytes)
        return "it is larger than " + std::to_string(kMaxFileBytes / 1024) + " KiB";
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t limitNesting =
        [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
            const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                               event == nlohmann::json::parse_event_t::array_start;
            if (opens && depth >= kMaxNesting) tooDeep = true;
            return !tooDeep;
        };
    const nlohmann::json parsed = nlohmann::json::parse(text, limitNesting, false);
    if (tooDeep) return "it nests deeper than " + std::to_string(kMaxNesting) + " levels";
    if (parsed.is_discarded() || !parsed.is_object()) return "it is not a JSON object";
    return {};
}

// A write cut short by a kill leaves its temporary file; one older than this
// is no write still going on in a toy beside this one.
constexpr auto kStaleTemporaryAge = std::chrono::minutes(1);

void removeStaleTemporaries(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".tmp-";
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(file.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code entryError;
        if (!it->path().filename().string().starts_with(prefix) ||
            !it->is_regular_file(entryError) || it->is_symlink(entryError))
            continue;
        const auto written = it->last_write_time(entryError);
        if (!entryError && now - written > kStaleTemporaryAge)
            std::filesystem::remove(it->path(), entryError);
    }
}

std::string utcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
    return text;
}

std::filesystem::path homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

}  // namespace

Settings::Settings(std::filesystem::path directory)
    : directory_(std::move(directory)), values_(std::make_unique<Values>()) {
    load();
}

Settings::~Settings() = default;

std::filesystem::path Settings::defaultDirectory() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        const std::filesystem::path base = xdg;
        // Relative paths in XDG variables are to be ignored.
        if (base.is_absolute()) return base / "pebblejar";
    }
    return homeDirectory() / ".config" / "pebblejar";
}

Settings& Settings::shared() {
    auto& store = sharedStore();
    if (!store) store = std::make_unique<Settings>(defaultDirectory());
    return *store;
}

Settings& Settings::open(std::filesystem::path directory) {
    auto& store = sharedStore();
    store = std::make_unique<Settings>(std::move(directory));
    return *store;
}

void Settings::load() {
    const std::filesystem::path path = file();
    removeStaleTemporaries(path);
    // Without O_NONBLOCK a FIFO under the name would stall the start until
    // something writes to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) setAside(systemError("it cannot be read"));
        return;
    }
    std::string text;
    std::string problem = readBounded(fd, text);
    ::close(fd);
    if (problem.empty()) problem = problemOf(text);
    if (!problem.empty()) {
        setAside(problem);
        return;
    }
    values_->members = jsonMembers(text);
}

void Settings::setAside(const std::string& reason) {
    const std::filesystem::path path = file();
    std::filesystem::path aside = path.string() + ".broken-" + utcStamp();
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n)
        aside = path.string() + ".broken-" + utcStamp() + "-" + std::to_string(n);
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        Log::error("Settings file " + path.string() + " is unusable (" + reason +
                   ") and could not be set aside (" + ec.message() + "); using defaults");
        return;
    }
    Log::error("Settings file " + path.string() + " is unusable (" + reason + "); kept as " +
               aside.string() + ", using defaults");
}

bool Settings::hasKey(std::string_view key) const {
    return values_->find(key) != nullptr;
}

std::int32_t Settings::getInt(std::string_view key, std::int32_t defaultValue) const {
    const JsonMember* member = values_->find(key);
    if (!member) return defaultValue;
    const nlohmann::json value = nlohmann::json::parse(member->value, nullptr, false);
    if (!value.is_number_integer()) return defaultValue;
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                   ? static_cast<std::int32_t>(v)
                   : defaultValue;
    }
    const auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return defaultValue;
    return static_cast<std::int32_t>(v);
}

std::string Settings::getString(std::string_view key, std::string_view defaultValue) const {
    const JsonMember* member = values_->find(key);
    if (!member) return std::string(defaultValue);
    const nlohmann::json value = nlohmann::json::parse(member->value, nullptr, false);
    return value.is_string() ? value.get<std::string>() : std::string(defaultValue);
}

void Settings::setInt(std::string_view key, std::int32_t value) {
    store(key, std::to_string(value));
}

void Settings::setString(std::string_view key, std::string_view value) {
    // Invalid UTF-8 is written replaced rather than refused.
    store(key, nlohmann::json(std::string(value))
                   .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Settings::store(std::string_view key, std::string valueText) {
    for (JsonMember& m : values_->members)
        if (m.name == key) {
            // The same value again (the language at every start) leaves the file as it is.
            if (m.value == valueText) return;
            m.value = std::move(valueText);
            save();
            return;
        }
    values_->members.push_back(
        {std::string(key), nlohmann::json(std::string(key)).dump(), std::move(valueText)});
    save();
}

bool Settings::save() {
    std::string text = jsonObjectText(values_->members);
    // The closing newline only where it fits: a file at the cap stays loadable.
    if (text.size() < kMaxFileBytes) text += '\n';
    // Whatever the next start would set aside is not written: the switches of
    // the file on disk then hold at that start, and those in memory until this one ends.
    if (const std::string problem = problemOf(text); !problem.empty()) {
        Log::error("Settings not written to " + file().string() +
                   ": the next start could not use them (" + problem + ")");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    std::string error;
    if (ec) {
        error = "cannot create the folder: " + ec.message();
    } else if (replaceFile(file(), text, error)) {
        return true;
    }
    Log::error("Settings could not be written to " + file().string() + " (" + error + ")");
    return false;
}

}  // namespace engine
