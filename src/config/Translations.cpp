// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/Translations.h"

#include <algorithm>

#include "config/LanguageCode.h"
#include "engine/core/Log.h"

// Lists the available languages once, at construction, and looks texts up in catalogs loaded on
// demand. text() asks catalog(), which keeps each load's outcome in catalogs_, and falls back to
// the message's English id whenever a catalog or a translation is absent. A catalog folder added
// later does not appear in languages_.
Translations::Translations(std::filesystem::path catalogFolder)
    : folder_(std::move(catalogFolder)), languages_{kSourceLanguage} {
    // With an error code, a folder that cannot be opened gives an empty iteration, leaving English
    // alone.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string code = entry.path().filename().string();
        // English is in the list already, so a folder "en" must not add it twice.
        if (code != kSourceLanguage && isPlainLanguageCode(code) &&
            std::filesystem::is_regular_file(engine::catalogFile(folder_, code, kDomain), ec))
            languages_.push_back(code);
    }
    std::sort(languages_.begin(), languages_.end());
}

const engine::MessageCatalog* Translations::catalog(std::string_view language) {
    // Null means "use the English text". The check comes before the language becomes part of a
    // path.
    if (language == kSourceLanguage || !isPlainLanguageCode(language)) return nullptr;
    auto found = catalogs_.find(language);
    if (found == catalogs_.end()) {
        const std::filesystem::path file = engine::catalogFile(folder_, language, kDomain);
        auto loaded = engine::MessageCatalog::load(file);
        // Only a language listed at construction is worth an error; for others a missing catalog
        // is expected.
        if (!loaded &&
            std::find(languages_.begin(), languages_.end(), language) != languages_.end())
            engine::Log::error("Could not read the translations " + file.string() +
                               ": the texts show in English");
        // A failed load is stored too, as an empty optional, so it is neither retried nor logged
        // again.
        found = catalogs_.emplace(std::string(language), std::move(loaded)).first;
    }
    return found->second ? &*found->second : nullptr;
}

std::string Translations::text(std::string_view language, const Message& message) {
    if (const engine::MessageCatalog* c = catalog(language))
        if (const auto translated = c->find(message.context, message.id))
            return std::string(*translated);
    return std::string(message.id);
}

std::string Translations::languageName(std::string_view language) {
    // Translators put their language's own name here.
    return text(language, translatableIn("the name of this language", "English"));
}
