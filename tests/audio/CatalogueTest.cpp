#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "audio/MusicDefine.h"
#include "audio/SoundDefines.h"
#include "audio/VoiceDefines.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Settings.h"
#include "shell/ConfigMain.h"
#include "support/TempDir.h"

namespace {

class CatalogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::open(dir.path());
        ConfigMain::ResetForNewRun();
        VoiceDefines::ResetForNewRun();
        engine::Random::seed(17);
        engine::Log::clear();
    }
    void TearDown() override {
        ConfigMain::ResetForNewRun();
        VoiceDefines::ResetForNewRun();
    }

    template <class Draw>
    static std::set<std::string> draws(Draw draw, int times = 400) {
        std::set<std::string> out;
        for (int i = 0; i < times; ++i) out.insert(draw());
        return out;
    }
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

    TempDir dir;
};

}  // namespace

TEST_F(CatalogueTest, EverySoundEffectVariantAndNoOther) {
    struct Case {
        SOUND_TYPE type;
        std::string prefix;
        int variants;
    };
    const Case cases[] = {{SOUND_TYPE::CIRCLE, "Circle_", 4},
                          {SOUND_TYPE::HART, "Hart_", 6},
                          {SOUND_TYPE::SQUARE, "Square_", 5},
                          {SOUND_TYPE::TRIANGLE, "Triangle_", 5},
                          {SOUND_TYPE::STAR, "Star_", 6},
                          {SOUND_TYPE::BEAN, "Bean_", 8},
                          {SOUND_TYPE::FLOWER, "Flower_", 5},
                          {SOUND_TYPE::LAUGHT, "Laught_", 3},
                          {SOUND_TYPE::FACE, "Face_", 5},
                          {SOUND_TYPE::ROTATE, "Rotate_", 2},
                          {SOUND_TYPE::SUCK, "Suck_", 1},
                          {SOUND_TYPE::ITEM_CHANGE, "Item_change_", 1},
                          {SOUND_TYPE::BACK, "Back_", 1},
                          {SOUND_TYPE::BUBBLE, "Bubble_", 1},
                          {SOUND_TYPE::DISINTEGRATION, "Disintegration_", 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(draws([&] { return SoundDefines::GetSoundStrByType(c.type); }),
                  numbered(c.prefix, c.variants))
            << c.prefix;
        EXPECT_EQ(SoundDefines::GetVolume(c.type), 1.0f);
    }
    for (const int outside : {0, 999999, 15, -10, 1800, 1001})
        EXPECT_EQ(SoundDefines::GetSoundStrByType(static_cast<SOUND_TYPE>(outside)), "") << outside;
}

TEST_F(CatalogueTest, MusicTracksAndVolumes) {
    struct Case {
        MUSIC_TYPE type;
        const char* track;
    };
    const Case cases[] = {{MUSIC_TYPE::NONE, ""},
                          {MUSIC_TYPE::MAIN_MENU, "autumn_back"},
                          {MUSIC_TYPE::AFRICA, "africa_back"},
                          {MUSIC_TYPE::AFRICA_QUEST, "africa_play"},
                          {MUSIC_TYPE::AUTUMN, "autumn_back"},
                          {MUSIC_TYPE::AUTUMN_QUEST, "autumn_play"},
                          {MUSIC_TYPE::SEA, "sea_back"},
                          {MUSIC_TYPE::SEA_QUEST, "sea_play"},
                          {MUSIC_TYPE::WINTER, "winter_back"},
                          {MUSIC_TYPE::WINTER_QUEST, "winter_play"},
                          {MUSIC_TYPE::BUTTERFLY, ""},
                          {MUSIC_TYPE::CABINET_TOYS, ""},
                          {MUSIC_TYPE::BUGS, ""},
                          {MUSIC_TYPE::PUZZLE_CAR, ""},
                          {MUSIC_TYPE::PUZZLE_DINO, ""},
                          {MUSIC_TYPE::PUZZLE_CASTLE, ""},
                          {MUSIC_TYPE::OCEAN, ""},
                          {MUSIC_TYPE::NATURE, ""},
                          {MUSIC_TYPE::ALL, ""},
                          {static_cast<MUSIC_TYPE>(12), ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(MusicDefine::GetMusicStrByType(c.type), c.track) << static_cast<int>(c.type);
        EXPECT_EQ(MusicDefine::GetVolume(c.type), c.type == MUSIC_TYPE::AFRICA ? 0.35f : 0.3f);
    }
}

TEST_F(CatalogueTest, VoiceTypeHasAllItsMembers) {
    int count = 0;
    int previous = -1;
#define PJ_COUNT_MEMBER(name, value)     \
    ++count;                             \
    EXPECT_GT(value, previous) << #name; \
    previous = value;
    PJ_VOICE_TYPE_MEMBERS(PJ_COUNT_MEMBER)
#undef PJ_COUNT_MEMBER
    EXPECT_EQ(count, 182);
    EXPECT_EQ(static_cast<int>(VOICE_TYPE::MENU_LETTERS), 9);
    EXPECT_EQ(static_cast<int>(VOICE_TYPE::TUTORIAL_HAND), 180);
    EXPECT_EQ(static_cast<int>(VOICE_TYPE::FOOD_CLOWER), 312);
    EXPECT_EQ(static_cast<int>(VOICE_TYPE::STAR_STAR), 516);
    EXPECT_EQ(static_cast<int>(VOICE_TYPE::AFRICA_ZEBRA_STRIPS), 1703);
    EXPECT_EQ(static_cast<int>(VOICE_TYPE::AUTUMN_SQUIRREL_PROBLEM), 2605);
    EXPECT_EQ(static_cast<int>(VOICE_TYPE::SEA_TURTLE_EGGS), 3702);
    EXPECT_EQ(static_cast<int>(VOICE_TYPE::WINTER_YAK_EAT), 4703);
    EXPECT_EQ(static_cast<int>(VOICE_TYPE::ALL), 999999);
}

TEST_F(CatalogueTest, FixedVoiceNamesCarryTheLanguage) {
    ConfigMain::CurrentLanguage("ru");
    struct Case {
        VOICE_TYPE type;
        const char* name;
    };
    const Case cases[] = {{VOICE_TYPE::MENU_HI, "menu_hi-ru"},
                          {VOICE_TYPE::MENU_BAT, "menu_batman-ru"},
                          {VOICE_TYPE::AUTUMN_RABBIT_BANDAGE, "autumn_rabbit_bandage-ru"},
                          {VOICE_TYPE::SEA_PROBLEM_SEA_1, "sea_problem_sea_1-ru"},
                          {VOICE_TYPE::TRAIN_1, "train_01-ru"},
                          {VOICE_TYPE::TRAIN_2, "train_02-ru"},
                          {VOICE_TYPE::AFRICA, "africa_africa-ru"},
                          {VOICE_TYPE::AFRICA_PROBLEM_AFRICA, "africa_problem_africa_01-ru"},
                          {VOICE_TYPE::AFRICA_PROBLEM_AFRICA_2, "africa_problem_africa_02-ru"},
                          {VOICE_TYPE::WINTER_YAK_EAT, "winter_yak_eat-ru"}};
    for (const Case& c : cases) EXPECT_EQ(VoiceDefines::GetVoiceStrByType(c.type), c.name);
    EXPECT_EQ(VoiceDefines::GetVoicePath(VOICE_TYPE::MENU_HI), "Sounds/Voice/ru/menu_hi-ru");
    EXPECT_EQ(VoiceDefines::GetVolume(), 1.0f);
}

TEST_F(CatalogueTest, VoicesWithoutARecordingAreEmptyInEveryLanguage) {
    for (const char* code : {"ru", "en", "fr", "", "xx"}) {
        ConfigMain::CurrentLanguage(code);
        for (const int v : {0, 999999, 2605, 10, 102, 5000, -1})
            EXPECT_EQ(VoiceDefines::GetVoiceStrByType(static_cast<VOICE_TYPE>(v)), "")
                << code << " " << v;
    }
}

TEST_F(CatalogueTest, NumberedVoicesDrawFromTheirGroupInTheLanguage) {
    struct Case {
        const char* code;
        VOICE_TYPE type;
        const char* prefix;
        int variants;
    };
    const Case cases[] = {
        {"ru", VOICE_TYPE::TRUE, "Good_", 7},
        {"ru", VOICE_TYPE::FALSE, "Bad_", 3},
        {"ru", VOICE_TYPE::MENU_YES, "Good_", 2},
        {"en", VOICE_TYPE::HELP, "help_", 4},
        {"en", VOICE_TYPE::FIND, "find_", 4},
        {"it", VOICE_TYPE::FIND, "find_", 3},
        {"fr", VOICE_TYPE::BAG, "bag_", 1},
        {"fr", VOICE_TYPE::TRUE, "Good_", 6},
        {"de", VOICE_TYPE::BAT, "bat_", 4},
        {"it", VOICE_TYPE::BAT, "bat_", 4},
        {"ja", VOICE_TYPE::BAT, "bat_", 5},
        {"pt", VOICE_TYPE::BAG, "bag_", 2},
        {"zh", VOICE_TYPE::FIND_ITEM, "find_item_", 2},
        {"es", VOICE_TYPE::STAR_FIND_STAR, "star_find_star_", 3},
        {"en", VOICE_TYPE::STAR_PLAY_STAR, "star_play_star_", 3},
        {"en", VOICE_TYPE::STAR_BAT_EAT, "star_bat_eat_", 2},
        {"EN", VOICE_TYPE::HELP, "help_", 1},
        {"pt-BR", VOICE_TYPE::TRUE, "Good_", 1},
    };
    for (const Case& c : cases) {
        ConfigMain::CurrentLanguage(c.code);
        const std::string suffix = std::string("-") + c.code;
        EXPECT_EQ(draws([&] { return VoiceDefines::GetVoiceStrByType(c.type); }, 300),
                  numbered(c.prefix, c.variants, suffix, true))
            << c.code << " " << c.prefix;
    }
}

TEST_F(CatalogueTest, TrueAndFalseNeverRepeatTheirPreviousVariant) {
    ConfigMain::CurrentLanguage("ru");
    for (const VOICE_TYPE type : {VOICE_TYPE::TRUE, VOICE_TYPE::FALSE}) {
        std::string last = VoiceDefines::GetVoiceStrByType(type);
        for (int i = 0; i < 200; ++i) {
            const std::string next = VoiceDefines::GetVoiceStrByType(type);
            ASSERT_NE(next, last);
            last = next;
        }
    }
    // MENU_YES shares the recordings of TRUE but not its memory.
    for (int i = 0; i < 100; ++i) {
        const std::string good = VoiceDefines::GetVoiceStrByType(VOICE_TYPE::TRUE);
        VoiceDefines::GetVoiceStrByType(VOICE_TYPE::MENU_YES);
        ASSERT_NE(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::TRUE), good);
        VoiceDefines::GetVoiceStrByType(VOICE_TYPE::FALSE);  // nor does FALSE
    }
}

TEST_F(CatalogueTest, ASingleRecordingRepeatsInsteadOfLooping) {
    ConfigMain::CurrentLanguage("xx");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::TRUE), "Good_01-xx");
        EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::FALSE), "Bad_01-xx");
    }
}

TEST_F(CatalogueTest, AnEmptyLanguageGivesVariantOneAndABareDash) {
    EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::TRUE), "Good_01-");
    EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::FALSE), "Bad_01-");
    EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::HELP), "help_01-");
    EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::MENU_HI), "menu_hi-");
    EXPECT_EQ(VoiceDefines::GetVoicePath(VOICE_TYPE::MENU_HI), "Sounds/Voice//menu_hi-");
    EXPECT_TRUE(engine::Log::lines().empty());
}

TEST_F(CatalogueTest, ALanguageCodeThatIsNoPlainTagNeverEntersAPath) {
    // A recording placed where "en/sub" would lead.
    TempDir root;
    std::filesystem::create_directories(root / "Sounds" / "Voice" / "en" / "sub" / "menu_hi-en");
    std::ofstream(root / "Sounds" / "Voice" / "en" / "sub" / "menu_hi-en" / "sub.wav") << "RIFF";
    engine::Resources::setRoot(root.path());

    const std::string codes[] = {
        "en/sub", "../en", "..", "en\\x", "e n", std::string("en\0/", 4), "abcdefghijklmnopq"};
    for (const std::string& code : codes) {
        engine::Log::clear();
        ConfigMain::CurrentLanguage(code);
        EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::MENU_HI), "") << code;
        EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::TRUE), "") << code;
        const std::string path = VoiceDefines::GetVoicePath(VOICE_TYPE::MENU_HI);
        EXPECT_EQ(path, "Sounds/Voice//") << code;
        EXPECT_FALSE(engine::Resources::resolve(path, {"", "wav"})) << code;
        EXPECT_TRUE(engine::Log::contains("Refused language code", engine::Log::Level::Error))
            << code;
    }
    EXPECT_EQ(engine::Log::lines().size(), 3u);  // one line per refused request

    ConfigMain::CurrentLanguage("en");
    EXPECT_EQ(VoiceDefines::GetVoicePath(VOICE_TYPE::MENU_HI), "Sounds/Voice/en/menu_hi-en");
    engine::Resources::setRoot(engine::Resources::defaultRoot());
}
