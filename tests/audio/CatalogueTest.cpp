// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "audio/MusicCatalogue.h"
#include "audio/SoundCatalogue.h"
#include "audio/VoiceCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Resources.h"
#include "support/TempDir.h"

namespace {

// Checks the lookups that turn effect, music and voice ids into resource names and volumes. Random
// choices are tested by drawing a name hundreds of times and comparing the set of results with the
// full set expected, so a missing variant and a surplus one both fail. Effects and music are
// looked up through static calls, while voices go through an object that remembers the previous
// variant of some groups, so the fixture gives each test a new one. Voice names also depend on a
// language code, which ends up in both the folder and the file name.
class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a fixed seed the sets drawn are the same on every run.
        engine::Random::seed(17);
        engine::Log::clear();
    }

    // Collects the distinct results of many draws. With 400 draws from a handful of variants,
    // missing one by chance is practically impossible.
    template <class Draw>
    static std::set<std::string> draws(Draw draw, int times = 400) {
        std::set<std::string> out;
        for (int i = 0; i < times; ++i) out.insert(draw());
        return out;
    }
    // Builds the expected set, counting from 1: "Good_", 2, "-ru" with two digits gives Good_01-ru
    // and Good_02-ru.
    static std::set<std::string> numbered(const std::string& prefix, int count,
                                          const std::string& suffix = "", bool twoDigits = false) {
        std::set<std::string> out;
        for (int n = 1; n <= count; ++n) {
            const std::string number =
                twoDigits && n < 10 ? "0" + std::to_string(n) : std::to_string(n);
            out.insert(prefix + number + suffix);
        }
        return out;
    }

    // Holds the memory of the last variant drawn, so what one test draws cannot affect another.
    VoiceCatalogue voices;
    // Empty until a test assigns it; SetUp leaves it alone.
    std::string language;
};

}  // namespace

TEST_F(CatalogueTest, EverySoundEffectVariantAndNoOther) {
    for (const SoundEffect& e : kSoundEffects) {
        const std::vector<std::string> clips = e.clipNames();
        // Equality of sets checks both directions: each listed clip can be drawn, and nothing else
        // is.
        EXPECT_EQ(draws([&] { return SoundCatalogue::effectName(e.id); }),
                  std::set<std::string>(clips.begin(), clips.end()))
            << e.name;
        EXPECT_EQ(SoundCatalogue::volume(e.id), 1.0f);
    }
    // Numbers that belong to no effect, cast to the id type, give an empty name rather than a
    // neighbour's clip.
    for (const int outside : {0, 999999, 15, -10, 1800, 1001})
        EXPECT_EQ(SoundCatalogue::effectName(static_cast<SoundId>(outside)), "") << outside;
}

// Resource names keep their stored spelling, whatever the identifiers say.
TEST_F(CatalogueTest, StoredEffectNamesKeepTheirSpelling) {
    struct Case {
        SoundId type;
        std::set<std::string> clips;
    };
    // Some prefixes differ from their ids, such as "Hart_" for Heart and "Disintegration_" for
    // Split. Correcting one here or in the catalogue without renaming the files would break the
    // lookup.
    const Case cases[] = {
        {SoundId::Heart, numbered("Hart_", 6)},
        {SoundId::Laugh, numbered("Laught_", 3)},
        {SoundId::Split, numbered("Disintegration_", 5)},
        {SoundId::Suck, numbered("Suck_", 4)},
        {SoundId::FigureChange, numbered("Item_change_", 4)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(draws([&] { return SoundCatalogue::effectName(c.type); }), c.clips);
}

TEST_F(CatalogueTest, MusicTracksAndVolumes) {
    for (const MusicEntry& e : kMusicEntries) {
        EXPECT_EQ(MusicCatalogue::trackName(e.id), e.track) << static_cast<int>(e.id);
        // Africa is the one track with a level of its own.
        EXPECT_EQ(MusicCatalogue::volume(e.id), e.id == MusicId::Africa ? 0.35f : 0.3f);
    }
    // The menu shares autumn's track; some members have none.
    struct Case {
        MusicId type;
        const char* track;
    };
    // Two ids may lead to one track, and an id without a track gives an empty name.
    const Case cases[] = {{MusicId::MainMenu, "autumn_back"},
                          {MusicId::Autumn, "autumn_back"},
                          {MusicId::AfricaQuest, "africa_play"},
                          {MusicId::WinterQuest, "winter_play"},
                          {MusicId::None, ""},
                          {MusicId::Butterfly, ""},
                          {MusicId::All, ""},
                          {static_cast<MusicId>(12), ""}};
    for (const Case& c : cases)
        EXPECT_EQ(MusicCatalogue::trackName(c.type), c.track) << static_cast<int>(c.type);
}

TEST_F(CatalogueTest, FixedVoiceNamesCarryTheLanguage) {
    language = "ru";
    struct Case {
        VoiceId type;
        const char* name;
    };
    // A number in these ids is part of a fixed name and nothing is drawn: Train1 gives train_01.
    // AfricaProblemAfrica, without a number, stands for recording 01.
    const Case cases[] = {{VoiceId::MenuHi, "menu_hi-ru"},
                          {VoiceId::MenuBat, "menu_batman-ru"},
                          {VoiceId::AutumnRabbitBandage, "autumn_rabbit_bandage-ru"},
                          {VoiceId::SeaProblemSea1, "sea_problem_sea_1-ru"},
                          {VoiceId::Train1, "train_01-ru"},
                          {VoiceId::Train2, "train_02-ru"},
                          {VoiceId::Africa, "africa_africa-ru"},
                          {VoiceId::AfricaProblemAfrica, "africa_problem_africa_01-ru"},
                          {VoiceId::AfricaProblemAfrica2, "africa_problem_africa_02-ru"},
                          {VoiceId::WinterYakEat, "winter_yak_eat-ru"}};
    for (const Case& c : cases) EXPECT_EQ(voices.voiceName(c.type, language), c.name);
    // The language appears twice, as the folder and as the suffix.
    EXPECT_EQ(voices.voicePath(VoiceId::MenuHi, language), "Sounds/Voice/ru/menu_hi-ru");
    EXPECT_EQ(VoiceCatalogue::volume(), 1.0f);
}

TEST_F(CatalogueTest, VoicesWithoutARecordingAreEmptyInEveryLanguage) {
    for (const char* code : {"ru", "en", "fr", "", "xx"}) {
        language = code;
        // The codes include listed, empty and unlisted ones, since an id without a recording must
        // come out empty whichever code is set.
        for (const int v : {0, 999999, 2605, 10, 102, 5000, -1})
            EXPECT_EQ(voices.voiceName(static_cast<VoiceId>(v), language), "") << code << " " << v;
    }
}

TEST_F(CatalogueTest, NumberedVoicesDrawFromTheirGroupInTheLanguage) {
    struct Case {
        const char* code;
        VoiceId type;
        const char* prefix;
        int variants;
    };
    // The number of variants depends on the language as well as the group: "find_" has four in
    // "en" and three in "it". MenuYes draws only from the first two "Good_" recordings. Codes are
    // matched exactly, case included, so "EN" and "pt-BR" fall back to a single variant instead of
    // using the counts for "en" or "pt".
    const Case cases[] = {
        {"ru", VoiceId::Right, "Good_", 7},
        {"ru", VoiceId::Wrong, "Bad_", 3},
        {"ru", VoiceId::MenuYes, "Good_", 2},
        {"en", VoiceId::Help, "help_", 4},
        {"en", VoiceId::Find, "find_", 4},
        {"it", VoiceId::Find, "find_", 3},
        {"fr", VoiceId::Bag, "bag_", 1},
        {"fr", VoiceId::Right, "Good_", 6},
        {"de", VoiceId::Bat, "bat_", 4},
        {"it", VoiceId::Bat, "bat_", 4},
        {"ja", VoiceId::Bat, "bat_", 5},
        {"pt", VoiceId::Bag, "bag_", 2},
        {"zh", VoiceId::FindItem, "find_item_", 2},
        {"es", VoiceId::StarFindStar, "star_find_star_", 3},
        {"en", VoiceId::StarPlayStar, "star_play_star_", 3},
        {"en", VoiceId::StarBatEat, "star_bat_eat_", 2},
        {"EN", VoiceId::Help, "help_", 1},
        {"pt-BR", VoiceId::Right, "Good_", 1},
    };
    for (const Case& c : cases) {
        language = c.code;
        const std::string suffix = std::string("-") + c.code;
        // The suffix repeats the code as given, so even a code that falls back keeps its own
        // spelling: help_01-EN.
        EXPECT_EQ(draws([&] { return voices.voiceName(c.type, language); }, 300),
                  numbered(c.prefix, c.variants, suffix, true))
            << c.code << " " << c.prefix;
    }
}

TEST_F(CatalogueTest, RightAndWrongNeverRepeatTheirPreviousVariant) {
    language = "ru";
    for (const VoiceId type : {VoiceId::Right, VoiceId::Wrong}) {
        // The first draw has nothing to be compared with; it only sets the starting point.
        std::string last = voices.voiceName(type, language);
        for (int i = 0; i < 200; ++i) {
            const std::string next = voices.voiceName(type, language);
            // Stops at the first repeat, as the draws after it would add nothing.
            ASSERT_NE(next, last);
            last = next;
        }
    }
    // MenuYes shares the recordings of Right but not its memory.
    for (int i = 0; i < 100; ++i) {
        const std::string good = voices.voiceName(VoiceId::Right, language);
        // Drawn between two calls for Right. If it overwrote the variant remembered for Right, the
        // next line could get the same recording again.
        voices.voiceName(VoiceId::MenuYes, language);
        ASSERT_NE(voices.voiceName(VoiceId::Right, language), good);
        voices.voiceName(VoiceId::Wrong, language);  // nor does Wrong
    }
}

TEST_F(CatalogueTest, ASingleRecordingRepeatsInsteadOfLooping) {
    // An unlisted code has one variant per group.
    language = "xx";
    // From the second pass on, the only recording is also the previous one. Drawing until
    // something different came up would not end.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(voices.voiceName(VoiceId::Right, language), "Good_01-xx");
        EXPECT_EQ(voices.voiceName(VoiceId::Wrong, language), "Bad_01-xx");
    }
}

TEST_F(CatalogueTest, AnEmptyLanguageGivesVariantOneAndABareDash) {
    // An empty code is handled like an unlisted one, with variant 01 and nothing after the dash.
    EXPECT_EQ(voices.voiceName(VoiceId::Right, language), "Good_01-");
    EXPECT_EQ(voices.voiceName(VoiceId::Wrong, language), "Bad_01-");
    EXPECT_EQ(voices.voiceName(VoiceId::Help, language), "help_01-");
    EXPECT_EQ(voices.voiceName(VoiceId::MenuHi, language), "menu_hi-");
    // The empty folder name leaves two slashes in a row.
    EXPECT_EQ(voices.voicePath(VoiceId::MenuHi, language), "Sounds/Voice//menu_hi-");
    // An empty code is accepted silently, unlike the malformed ones in the next test, which log an
    // error.
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(CatalogueTest, ALanguageCodeThatIsNoPlainTagNeverEntersAPath) {
    // A recording placed where "en/sub" would lead.
    TempDir root;
    // With "en/sub" pasted in unchecked, the path would be Sounds/Voice/en/sub/menu_hi-en/sub, and
    // adding ".wav" would reach this very file. The failed lookup below therefore shows that the
    // code was refused, not just that no file was there.
    std::filesystem::create_directories(root / "Sounds" / "Voice" / "en" / "sub" / "menu_hi-en");
    std::ofstream(root / "Sounds" / "Voice" / "en" / "sub" / "menu_hi-en" / "sub.wav") << "RIFF";
    engine::Resources::setRoot(root.path());

    // Path separators, parent folders, a space, an embedded NUL and a code of 17 letters. The
    // explicit length of 4 keeps the characters from the NUL onwards, which a plain literal would
    // drop.
    const std::string codes[] = {
        "en/sub", "../en", "..", "en\\x", "e n", std::string("en\0/", 4), "abcdefghijklmnopq"};
    for (const std::string& code : codes) {
        // Cleared for each code, so the count after the loop covers the last code alone.
        engine::Log::clear();
        language = code;
        EXPECT_EQ(voices.voiceName(VoiceId::MenuHi, language), "") << code;
        EXPECT_EQ(voices.voiceName(VoiceId::Right, language), "") << code;
        const std::string path = voices.voicePath(VoiceId::MenuHi, language);
        // Both the folder and the name are left empty, so nothing of the code remains in the path.
        EXPECT_EQ(path, "Sounds/Voice//") << code;
        EXPECT_FALSE(engine::Resources::resolve(path, {"", "wav"})) << code;
        EXPECT_TRUE(engine::Log::contains("Refused language code", engine::Log::Level::Error))
            << code;
    }
    // Two names and one path were asked for. The path needs the code twice but still logs a single
    // line.
    EXPECT_EQ(engine::Log::lines().size(), 3u);  // one line per refused request

    // A refusal leaves no trace in the catalogue: the same object serves a valid code afterwards.
    language = "en";
    EXPECT_EQ(voices.voicePath(VoiceId::MenuHi, language), "Sounds/Voice/en/menu_hi-en");
    // The root is shared by the whole program and the temporary folder belongs to this test, so it
    // is put back. The checks above use EXPECT, which does not return early and so cannot skip
    // this.
    engine::Resources::setRoot(engine::Resources::defaultRoot());
}
