// SPDX-License-Identifier: GPL-3.0-or-later
#include "config/Translations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/MessageCatalog.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// The build's catalog of `language` copied into `folder`, as the layout wants it.
void copyCatalog(const fs::path& folder, const std::string& language) {
    // copy_file creates no folders, so the path must exist before the copy.
    fs::create_directories(folder / language / "LC_MESSAGES");
    fs::copy_file(engine::catalogFile(PJ_CATALOG_DIR, language, "pebblejar"),
                  engine::catalogFile(folder, language, "pebblejar"));
}

}  // namespace

TEST(MessageCatalog, FindsByContextAndIdAndRefusesWhatIsNoCatalog) {
    const auto german =
        engine::MessageCatalog::load(engine::catalogFile(PJ_CATALOG_DIR, "de", "pebblejar"));
    ASSERT_TRUE(german);
    EXPECT_EQ(german->find("switch", "Music"), "Musik");
    EXPECT_EQ(german->find("", "For parents"), "Für Eltern");
    EXPECT_FALSE(german->find("", "Music")) << "the context is part of the key";
    EXPECT_FALSE(german->find("switch", "Trumpets"));
    // A catalog keeps its header under the empty id, so a plain lookup of "" would otherwise
    // return that text as a translation.
    EXPECT_FALSE(german->find("", "")) << "the header is no message";

    TempDir dir;
    // The damaged samples are cut from a real catalog, so they begin correctly and fail only where
    // the data ends. Binary mode keeps the bytes as they are.
    std::ifstream in(engine::catalogFile(PJ_CATALOG_DIR, "de", "pebblejar"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const struct {
        const char* what;
        std::string bytes;
    } broken[] = {{"empty", ""},
                  {"not a catalog", "not a catalog at all, but long enough to have a header"},
                  {"cut short", bytes.substr(0, bytes.size() / 2)},
                  {"only its header", bytes.substr(0, 28)}};
    for (const auto& b : broken) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // load() opens it. Each round overwrites the one before.
        std::ofstream(dir / "x.mo", std::ios::binary) << b.bytes;
        EXPECT_FALSE(engine::MessageCatalog::load(dir / "x.mo")) << b.what;
    }
    EXPECT_FALSE(engine::MessageCatalog::load(dir / "missing.mo"));
}

TEST(Translations, EnglishAndEveryLanguageWithACatalogInOrderOfTheirCodes) {
    TempDir dir;
    copyCatalog(dir.path(), "ru");
    copyCatalog(dir.path(), "pt_BR");
    copyCatalog(dir.path(), "de");
    fs::create_directories(dir / "fr" / "LC_MESSAGES");  // a folder without its catalog
    std::ofstream(dir / "README") << "not a language";
    Translations translations(dir.path());
    // "en" is listed without a catalog, as the messages themselves are English. "fr" has the
    // folders but no file, and README is no folder, so neither counts.
    EXPECT_EQ(translations.languages(), (std::vector<std::string>{"de", "en", "pt_BR", "ru"}));
    // A missing folder is no error and leaves English alone.
    EXPECT_EQ(Translations(dir / "nowhere").languages(), std::vector<std::string>{"en"});
}

TEST(Translations, AMessageInAnyLanguageAtAnyMomentAndEnglishWhereNoneServes) {
    TempDir dir;
    copyCatalog(dir.path(), "ru");
    copyCatalog(dir.path(), "ja");
    Translations translations(dir.path());
    const Message music = translatableIn("switch", "Music");
    EXPECT_EQ(translations.text("ru", music), "Музыка");
    EXPECT_EQ(translations.text("ja", music), "音楽");
    // Russian is asked for again after Japanese, so changing the language back must give the same
    // text as before.
    EXPECT_EQ(translations.text("ru", music), "Музыка");
    EXPECT_EQ(translations.text("en", music), "Music");
    EXPECT_EQ(translations.text("de", music), "Music") << "no German catalog here";
    EXPECT_EQ(translations.text("../ru", music), "Music");
    // The id doubles as the English text, so a message that a catalog lacks comes back as it was
    // written.
    EXPECT_EQ(translations.text("ru", translatable("Not in any catalog")), "Not in any catalog");
    EXPECT_EQ(translations.text("ru", translatableIn("title picture", "Pebble Jar")),
              "Баночка\nкамушков");
    EXPECT_EQ(translations.languageName("ja"), "日本語");
    EXPECT_EQ(translations.languageName("en"), "English");

    // Cleared first, so that the error found below can only come from the damaged catalog.
    engine::Log::clear();
    std::ofstream(engine::catalogFile(dir.path(), "ja", "pebblejar"), std::ios::trunc) << "broken";
    // A new object is needed to meet the damaged file, as the first has already served Japanese
    // from the good one. The reader still gets English, and the log tells why.
    Translations again(dir.path());
    EXPECT_EQ(again.text("ja", music), "Music");
    EXPECT_TRUE(
        engine::Log::contains("Could not read the translations", engine::Log::Level::Error));
}
