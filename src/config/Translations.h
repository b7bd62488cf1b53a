// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toy's translations, a service of the scene: the gettext catalogs of the
// domain "pebblejar" in the catalog folder, one per language, and the texts
// of messages in any of them. The languages are English (the texts' own) and
// every language with a catalog there, so that a language is added by its
// .po file alone. A catalog is read on its first use and kept.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/Message.h"
#include "engine/core/Service.h"
#include "engine/platform/MessageCatalog.h"

class Translations : public engine::Service {
public:
    static constexpr const char* kDomain = "pebblejar";

    explicit Translations(std::filesystem::path catalogFolder);

    // English and the languages with a catalog, by code ("ar", "de", "en", "pt_BR" …).
    const std::vector<std::string>& languages() const { return languages_; }

    // `message` in `language`: its translation, or its English text where the
    // language has none (or no catalog that loads).
    std::string text(std::string_view language, const Message& message);

    // The language's name in its own words ("Deutsch", "Русский"), from its catalog.
    std::string languageName(std::string_view language);

private:
    const engine::MessageCatalog* catalog(std::string_view language);

    std::filesystem::path folder_;
    std::vector<std::string> languages_;
    std::map<std::string, std::optional<engine::MessageCatalog>, std::less<>> catalogs_;
};
