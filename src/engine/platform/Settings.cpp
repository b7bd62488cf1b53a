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

namespace engine {

struct Settings::Values {
    nlohmann::json object = nlohmann::json::object();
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
    // Without O_NONBLOCK a FIFO under the name would stall the start until
    // something writes to it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT && errno != ENOTDIR) setAside(systemError("it cannot be read"));
        return;
    }
    std::string text;
    const std::string problem = readBounded(fd, text);
    ::close(fd);
    if (!problem.empty()) {
        setAside(problem);
        return;
    }
    // Nesting is checked while parsing: a value too deep is dropped before it
    // is built, and writing one back would recurse once per level.
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t limitNesting =
        [&tooDeep](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
            const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                               event == nlohmann::json::parse_event_t::array_start;
            if (opens && depth >= kMaxNesting) tooDeep = true;
            return !tooDeep;
        };
    nlohmann::json parsed = nlohmann::json::parse(text, limitNesting, false);
    if (tooDeep) {
        setAside("it nests deeper than " + std::to_string(kMaxNesting) + " levels");
        return;
    }
    if (parsed.is_discarded() || !parsed.is_object()) {
        setAside("it is not a JSON object");
        return;
    }
    values_->object = std::move(parsed);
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
    return values_->object.contains(key);
}

std::int32_t Settings::getInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = values_->object.find(key);
    if (it == values_->object.end() || !it->is_number_integer()) return defaultValue;
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        return v <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                   ? static_cast<std::int32_t>(v)
                   : defaultValue;
    }
    const auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return defaultValue;
    return static_cast<std::int32_t>(v);
}

std::string Settings::getString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_->object.find(key);
    if (it == values_->object.end() || !it->is_string()) return std::string(defaultValue);
    return it->get<std::string>();
}

void Settings::setInt(std::string_view key, std::int32_t value) {
    values_->object[std::string(key)] = value;
    save();
}

void Settings::setString(std::string_view key, std::string_view value) {
    values_->object[std::string(key)] = std::string(value);
    save();
}

bool Settings::save() {
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    std::string error;
    // Invalid UTF-8 in a string is written replaced rather than refused.
    const std::string text =
        values_->object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (ec) {
        error = "cannot create the folder: " + ec.message();
    } else if (replaceFile(file(), text, error)) {
        return true;
    }
    Log::error("Settings could not be written to " + file().string() + " (" + error + ")");
    return false;
}

}  // namespace engine
