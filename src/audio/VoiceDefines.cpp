/*
 * Builds voice recording names for the language currently set in ConfigMain. A request first has
 * that language code checked, then its type looked up among the exceptions, and falls back to the
 * enumerator's own name in lower case. Numbered lines draw a variant within the count for their
 * group and language. TRUE and FALSE also remember their last variant between calls, until
 * ResetForNewRun clears both.
 */
#include "audio/VoiceDefines.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "shell/ConfigMain.h"
#include "shell/LanguageCode.h"

namespace {

// The variant groups of numbered lines.
enum Group { G, H, F, C, D, T, E, kGroupCount };
using Counts = std::array<int, kGroupCount>;

struct LanguageCounts {
    std::string_view code;
    Counts counts;  // G, H, F, C, D, T, E
};

// Positions follow the Group enumerators, so reordering either side alone shifts every count:
// index F is 2, which holds 3.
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
// Used for codes outside the table, the empty one included, so their numbered lines always end in
// "_01".
constexpr Counts kSingleRecording{1, 1, 1, 1, 1, 1, 1};

// The match is exact and case-sensitive: "FR" gets the single-recording counts, not those of "fr".
Counts countsFor(std::string_view code) {
    for (const LanguageCounts& l : kLanguages)
        if (l.code == code) return l.counts;
    return kSingleRecording;
}

struct Exception {
    VOICE_TYPE type;
    const char* name;  // the whole name, or the prefix of a numbered line
    std::optional<Group> group;
};

// A row here overrides the name derived from the enumerator. An empty name silences the type,
// because the lookup then never reaches that fallback.
constexpr Exception kExceptions[] = {
    {VOICE_TYPE::NONE, "", std::nullopt},
    {VOICE_TYPE::MENU_BAT, "menu_batman", std::nullopt},
    {VOICE_TYPE::MENU_YES, "Good_", G},
    {VOICE_TYPE::TRUE, "Good_", T},
    {VOICE_TYPE::FALSE, "Bad_", F},
    {VOICE_TYPE::FIND, "find_", D},
    {VOICE_TYPE::HELP, "help_", H},
    {VOICE_TYPE::TRAIN_1, "train_01", std::nullopt},
    {VOICE_TYPE::TRAIN_2, "train_02", std::nullopt},
    {VOICE_TYPE::BAG, "bag_", C},
    {VOICE_TYPE::BAT, "bat_", E},
    {VOICE_TYPE::FIND_ITEM, "find_item_", G},
    {VOICE_TYPE::STAR_BAT_EAT, "star_bat_eat_", G},
    {VOICE_TYPE::STAR_FIND_STAR, "star_find_star_", F},
    {VOICE_TYPE::STAR_PLAY_STAR, "star_play_star_", F},
    {VOICE_TYPE::AFRICA, "africa_africa", std::nullopt},
    {VOICE_TYPE::AFRICA_PROBLEM_AFRICA, "africa_problem_africa_01", std::nullopt},
    {VOICE_TYPE::AFRICA_PROBLEM_AFRICA_2, "africa_problem_africa_02", std::nullopt},
    {VOICE_TYPE::AUTUMN_SQUIRREL_PROBLEM, "", std::nullopt},
    {VOICE_TYPE::ALL, "", std::nullopt},
};

struct Member {
    VOICE_TYPE type;
    std::string_view name;
};

// The enumerator's spelling becomes part of a recording name, so renaming a member without an
// exception changes which recording is requested.
constexpr Member kMembers[] = {
#define PJ_VOICE_TYPE_ENTRY(name, value) {VOICE_TYPE::name, #name},
    PJ_VOICE_TYPE_MEMBERS(PJ_VOICE_TYPE_ENTRY)
#undef PJ_VOICE_TYPE_ENTRY
};

std::optional<std::string> lowerCaseMemberName(VOICE_TYPE type) {
    for (const Member& m : kMembers) {
        if (m.type != type) continue;
        std::string name(m.name);
        // The cast to unsigned char is required because std::tolower is undefined for negative
        // values other than EOF.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    }
    return std::nullopt;
}

// The current code when it may enter a path; the empty code is allowed (it
// names no folder of its own).
std::optional<std::string> usableLanguage() {
    const std::string& code = ConfigMain::CurrentLanguage();
    // An empty code is a valid result here, distinct from the absent one that signals refusal.
    if (code.empty() || IsPlainLanguageCode(code)) return code;
    engine::Log::error("Refused language code \"" + code +
                       "\" for voice paths: not a plain language tag");
    return std::nullopt;
}

// A variant from 1 to count; with `previous`, never the previous one while another exists.
int drawVariant(int count, std::int32_t* previous) {
    // The upper bound is exclusive. With count 1 the loop below must not run, since it could never
    // find another number.
    int n = engine::Random::range(1, count + 1);
    if (previous) {
        while (count > 1 && n == *previous) n = engine::Random::range(1, count + 1);
        *previous = n;
    }
    return n;
}

std::string twoDigits(int n) {
    // Sixteen characters hold any 32-bit int with its sign and terminator; 7 gives "07".
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

std::string VoiceDefines::GetVoiceStrByType(VOICE_TYPE type) {
    const auto language = usableLanguage();
    // Leaving before the draw keeps the remembered variants unchanged when the code is refused.
    if (!language) return "";
    const Counts counts = countsFor(*language);

    std::string name;
    const auto* exception = std::find_if(std::begin(kExceptions), std::end(kExceptions),
                                         [type](const Exception& e) { return e.type == type; });
    if (exception == std::end(kExceptions)) {
        name = lowerCaseMemberName(type).value_or("");
    } else if (!exception->group) {
        name = exception->name;
    } else {
        // MENU_YES shares the "Good_" prefix with TRUE but has no memory, so it may repeat.
        std::int32_t* previous = type == VOICE_TYPE::TRUE    ? &prevTrueId
                                 : type == VOICE_TYPE::FALSE ? &prevFalseId
                                                             : nullptr;
        name = exception->name + twoDigits(drawVariant(counts[*exception->group], previous));
    }
    // Without this check a silenced type would become "-en".
    if (name.empty()) return "";
    return name + "-" + *language;
}

std::string VoiceDefines::GetVoicePath(VOICE_TYPE type) {
    const auto language = usableLanguage();
    if (!language) return "Sounds/Voice//";
    // The code is read again inside the call, so folder and suffix agree as long as the setting
    // does not change in between.
    return "Sounds/Voice/" + *language + "/" + GetVoiceStrByType(type);
}

float VoiceDefines::GetVolume() {
    return 1.0f;
}

// Since variants start at 1, -1 matches none, and the first draw afterwards may repeat the last
// variant from before the reset.
void VoiceDefines::ResetForNewRun() {
    prevFalseId = -1;
    prevTrueId = -1;
}
