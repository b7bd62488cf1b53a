// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The translations of one language, read from a gettext catalog (a .mo file
// that msgfmt compiled from a .po file), and the folder the catalogs are laid
// out in: <folder>/<language>/LC_MESSAGES/<domain>.mo.
//
// The catalog is read whole into memory and looked up there, so that any
// language can be asked for at any moment without the process's locale.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class MessageCatalog {
public:
    // The catalog in `file`; none when the file is missing, is not a catalog
    // or is damaged (an offset or length outside the file).
    static std::optional<MessageCatalog> load(const std::filesystem::path& file);

    // The translation of `id` said in `context` ("" for none); none when the
    // catalog has no translation of it.
    std::optional<std::string_view> find(std::string_view context, std::string_view id) const;

    std::size_t size() const { return messages_.size(); }

private:
    // Keyed as gettext keys them: the context, byte 4, the id.
    std::unordered_map<std::string, std::string> messages_;
};

// The folder of the catalogs next to the running executable: locale/ beside it
// in the build tree, ../share/locale when installed.
std::filesystem::path defaultCatalogFolder();

// The file of `domain`'s catalog in `language` under `folder`.
std::filesystem::path catalogFile(const std::filesystem::path& folder, std::string_view language,
                                  std::string_view domain);

}  // namespace engine
