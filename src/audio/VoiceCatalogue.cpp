#include "audio/VoiceCatalogue.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string_view>

#include "config/LanguageCode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// The variant groups of numbered lines.
enum Group { G, H, F, C, D, T, E, kGroupCount };
using Counts = std::array<int, kGroupCount>;

struct LanguageCounts {
    std::string_view code;
    Counts counts;  // G, H, F, C, D, T, E
};

constexpr Counts kFullSet{2, 4, 3, 2, 4, 7, 5};
constexpr LanguageCounts kLanguages[] = {
    {"ru", kFullSet},
    {"en", kFullSet},
    {"zh", kFullSet},
    {"es", kFullSet},
    {"pt", kFullSet},
    {"ja", kFullSet},
    {"fr", {2, 4, 3, 1, 4, 6, 5}},
    {"it", {2, 4, 3, 2, 3, 7, 4}},
    {"de", {2, 4, 3, 2, 4, 7, 4}},
};
constexpr Counts kSingleRecording{1, 1, 1, 1, 1, 1, 1};

Counts countsFor(std::string_view code) {
    for (const LanguageCounts& l : kLanguages)
        if (l.code == code) return l.counts;
    return kSingleRecording;
}

struct Exception {
    VoiceId type;
    const char* name;  // the whole name, or the prefix of a numbered line
    std::optional<Group> group;
};

constexpr Exception kExceptions[] = {
    {VoiceId::None, "", std::nullopt},
    {VoiceId::MenuBat, "menu_batman", std::nullopt},
    {VoiceId::MenuYes, "Good_", G},
    {VoiceId::Right, "Good_", T},
    {VoiceId::Wrong, "Bad_", F},
    {VoiceId::Find, "find_", D},
    {VoiceId::Help, "help_", H},
    {VoiceId::Train1, "train_01", std::nullopt},
    {VoiceId::Train2, "train_02", std::nullopt},
    {VoiceId::Bag, "bag_", C},
    {VoiceId::Bat, "bat_", E},
    {VoiceId::FindItem, "find_item_", G},
    {VoiceId::StarBatEat, "star_bat_eat_", G},
    {VoiceId::StarFindStar, "star_find_star_", F},
    {VoiceId::StarPlayStar, "star_play_star_", F},
    {VoiceId::Africa, "africa_africa", std::nullopt},
    {VoiceId::AfricaProblemAfrica, "africa_problem_africa_01", std::nullopt},
    {VoiceId::AfricaProblemAfrica2, "africa_problem_africa_02", std::nullopt},
    {VoiceId::AutumnSquirrelProblem, "", std::nullopt},
    {VoiceId::All, "", std::nullopt},
};

struct Member {
    VoiceId type;
    std::string_view recording;  // the recording's name for lines without an exception
};

constexpr Member kMembers[] = {
#define PJ_VOICE_ID_ENTRY(name, value, text) {VoiceId::name, text},
    PJ_VOICE_IDS(PJ_VOICE_ID_ENTRY)
#undef PJ_VOICE_ID_ENTRY
};

std::optional<std::string> recordingName(VoiceId type) {
    for (const Member& m : kMembers)
        if (m.type == type) return std::string(m.recording);
    return std::nullopt;
}

// The code when it may enter a path; the empty code is allowed (it names no
// folder of its own).
std::optional<std::string> usableLanguage(std::string_view language) {
    std::string code(language);
    if (code.empty() || isPlainLanguageCode(code)) return code;
    engine::Log::error("Refused language code \"" + code +
                       "\" for voice paths: not a plain language tag");
    return std::nullopt;
}

// A variant from 1 to count; with `previous`, never the previous one while another exists.
int drawVariant(int count, std::int32_t* previous) {
    int n = engine::Random::range(1, count + 1);
    if (previous) {
        while (count > 1 && n == *previous) n = engine::Random::range(1, count + 1);
        *previous = n;
    }
    return n;
}

std::string twoDigits(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

std::string VoiceCatalogue::voiceName(VoiceId type, std::string_view languageCode) {
    const auto language = usableLanguage(languageCode);
    if (!language) return "";
    const Counts counts = countsFor(*language);

    std::string name;
    const auto* exception = std::find_if(std::begin(kExceptions), std::end(kExceptions),
                                         [type](const Exception& e) { return e.type == type; });
    if (exception == std::end(kExceptions)) {
        name = recordingName(type).value_or("");
    } else if (!exception->group) {
        name = exception->name;
    } else {
        std::int32_t* previous = type == VoiceId::Right   ? &previousRight_
                                 : type == VoiceId::Wrong ? &previousWrong_
                                                          : nullptr;
        name = exception->name + twoDigits(drawVariant(counts[*exception->group], previous));
    }
    if (name.empty()) return "";
    return name + "-" + *language;
}

std::string VoiceCatalogue::voicePath(VoiceId type, std::string_view languageCode) {
    const auto language = usableLanguage(languageCode);
    if (!language) return "Sounds/Voice//";
    return "Sounds/Voice/" + *language + "/" + voiceName(type, languageCode);
}

float VoiceCatalogue::volume() {
    return 1.0f;
}
