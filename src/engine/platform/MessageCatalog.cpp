// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/MessageCatalog.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Loads a compiled gettext catalog into a hash map and looks translations up in it. Words checks
// every offset against the file's size, so load can follow the two string tables and give up at
// the first one that does not fit. Entries are stored under the same context and id key that find
// builds. The remaining functions work out where catalogs lie on disk.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kSwappedMagic = 0xde120495;
constexpr char kContextEnd = '\x04';

// Reads the words of a catalog written in either byte order.
class Words {
public:
    // Holds a reference, so `bytes` must outlive this object.
    explicit Words(const std::string& bytes) : bytes_(bytes) {}

    bool fits(std::uint64_t at, std::uint64_t length) const {
        // Subtracting instead of adding `at` and `length` avoids overflow. In a file of 28 bytes,
        // 4 bytes fit at 24 but not at 25, where 3 remain.
        return at <= bytes_.size() && length <= bytes_.size() - at;
    }
    std::optional<std::uint32_t> at(std::uint64_t offset) const {
        if (!fits(offset, 4)) return std::nullopt;
        std::uint32_t w = 0;
        // Copied because the offset need not be aligned for a 32-bit read.
        std::memcpy(&w, bytes_.data() + offset, 4);
        return swapped_ ? __builtin_bswap32(w) : w;
    }
    bool readMagic() {
        // Must run before any other read: it reads the first word unswapped and then fixes the
        // byte order for the rest. A file too short for it matches neither value.
        const auto magic = at(0);
        swapped_ = magic == kSwappedMagic;
        return magic == kMagic || swapped_;
    }
    // The string whose length and offset stand at `entry` of a table.
    std::optional<std::string> string(std::uint64_t entry) const {
        const auto length = at(entry), offset = at(entry + 4);
        if (!length || !offset || !fits(*offset, *length)) return std::nullopt;
        return bytes_.substr(*offset, *length);
    }

private:
    const std::string& bytes_;
    bool swapped_ = false;
};

// Context "menu" and id "Open" give "menu", byte 4, "Open"; without a context the key is the id
// alone.
std::string key(std::string_view context, std::string_view id) {
    if (context.empty()) return std::string(id);
    std::string k(context);
    k += kContextEnd;
    k += id;
    return k;
}

}  // namespace

std::optional<MessageCatalog> MessageCatalog::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    Words words(bytes);
    if (!words.readMagic()) return std::nullopt;
    const auto count = words.at(8), originals = words.at(12), translations = words.at(16);
    if (!count || !originals || !translations) return std::nullopt;
    MessageCatalog catalog;
    // Each table entry takes 8 bytes, a length and an offset. The 64-bit index keeps the sums from
    // wrapping, and too large a count ends at the first entry outside the file.
    for (std::uint64_t i = 0; i < *count; ++i) {
        const auto id = words.string(*originals + i * 8);
        const auto text = words.string(*translations + i * 8);
        if (!id || !text) return std::nullopt;
        // The empty id holds the catalog's header, not a message; a plural's
        // forms follow its id after a NUL, and the first form serves.
        if (id->empty()) continue;
        // If an id occurs twice, emplace keeps the first.
        catalog.messages_.emplace(id->substr(0, id->find('\0')), text->substr(0, text->find('\0')));
    }
    return catalog;
}

std::optional<std::string_view> MessageCatalog::find(std::string_view context,
                                                     std::string_view id) const {
    const auto found = messages_.find(key(context, id));
    if (found == messages_.end()) return std::nullopt;
    // The view points into the catalog and is valid only while the catalog lives.
    return std::string_view(found->second);
}

std::filesystem::path defaultCatalogFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "locale";
    const std::filesystem::path dir = exe.parent_path();
    // For /usr/bin/toy this tries /usr/bin/locale, then /usr/share/locale.
    for (const auto& candidate : {dir / "locale", dir.parent_path() / "share" / "locale"})
        if (std::filesystem::is_directory(candidate, ec)) return candidate;
    return dir / "locale";
}

std::filesystem::path catalogFile(const std::filesystem::path& folder, std::string_view language,
                                  std::string_view domain) {
    return folder / std::string(language) / "LC_MESSAGES" / (std::string(domain) + ".mo");
}

}  // namespace engine
