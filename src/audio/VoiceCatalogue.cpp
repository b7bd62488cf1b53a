// SPDX-License-Identifier: GPL-3.0-or-later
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

// One row of the variant table. The columns follow the enumerators of Group, since voiceName uses
// a Group value directly as the index; reordering either one alone would give lines the wrong
// counts.
struct LanguageCounts {
    std::string_view code;
    Counts counts;  // G, H, F, C, D, T, E
};

// Read by index, Right (T, index 5) draws from 7 recordings here and MenuYes (G, index 0) from 2,
// although both share the prefix "Good_".
constexpr Counts kFullSet{2, 4, 3, 2, 4, 7, 5};
// A count is the highest variant number that can be requested, so raising one needs recordings
// numbered without gaps up to it. French has 1 in column C, so Bag there is always "bag_01-fr".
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
// With a count of 1 in each group, the draw can only give variant 1: Right in "uk", which has no
// row above, becomes "Good_01-uk".
constexpr Counts kSingleRecording{1, 1, 1, 1, 1, 1, 1};

// Compares the whole code, case included, and stops at the first equal row. The empty code matches
// no row and so gets the single recording too.
Counts countsFor(std::string_view code) {
    for (const LanguageCounts& l : kLanguages)
        if (l.code == code) return l.counts;
    return kSingleRecording;
}

// The numbered lines: their recordings are the prefix with a two-digit variant.
struct NumberedLine {
    VoiceId type;
    Group group;
};

// A line listed here must have a prefix as its text in PJ_VOICE_IDS, because two digits are
// appended to it. Lines that share a group share only the count, not the memory of the last
// variant.
constexpr NumberedLine kNumberedLines[] = {
    {VoiceId::MenuYes, G},      {VoiceId::Right, T},        {VoiceId::Wrong, F},
    {VoiceId::Find, D},         {VoiceId::Help, H},         {VoiceId::Bag, C},
    {VoiceId::Bat, E},          {VoiceId::FindItem, G},     {VoiceId::StarBatEat, G},
    {VoiceId::StarFindStar, F}, {VoiceId::StarPlayStar, F},
};

struct Member {
    VoiceId type;
    std::string_view recording;
};

// Built from the same list as the enum, so a new identifier gets its name here without a second
// edit. The views point at string literals and stay valid for the whole run.
constexpr Member kMembers[] = {
#define PJ_VOICE_ID_ENTRY(name, value, text) {VoiceId::name, text},
    PJ_VOICE_IDS(PJ_VOICE_ID_ENTRY)
#undef PJ_VOICE_ID_ENTRY
};

// Linear search by identifier. Values outside the list end at the same empty result as members
// whose text is empty, so callers need only one test.
std::string_view recordingName(VoiceId type) {
    for (const Member& m : kMembers)
        if (m.type == type) return m.recording;
    return "";
}

// The code when it may enter a path; the empty code is allowed (it names no
// folder of its own).
std::optional<std::string> usableLanguage(std::string_view language) {
    std::string code(language);
    // An empty optional means refused, while an optional holding "" means accepted, so callers
    // must test the optional and not the string.
    if (code.empty() || isPlainLanguageCode(code)) return code;
    engine::Log::error("Refused language code \"" + code +
                       "\" for voice paths: not a plain language tag");
    return std::nullopt;
}

// A variant from 1 to count; with `previous`, never the previous one while another exists.
int drawVariant(int count, std::int32_t* previous) {
    int n = engine::Random::range(1, count + 1);
    // The test for more than one variant keeps the loop from running forever when the only number
    // equals the previous one. With 3 variants and 2 drawn last, a 2 is drawn again until 1 or 3
    // comes up.
    if (previous) {
        while (count > 1 && n == *previous) n = engine::Random::range(1, count + 1);
        *previous = n;
    }
    return n;
}

std::string twoDigits(int n) {
    char text[16];
    // Pads to at least two digits: 3 becomes "03" and 12 stays "12". The buffer holds any 32-bit
    // number with its sign and terminator.
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

}  // namespace

std::string VoiceCatalogue::voiceName(VoiceId type, std::string_view languageCode) {
    // Checked before anything is drawn, so a refused code leaves the remembered variants of Right
    // and Wrong as they were.
    const auto language = usableLanguage(languageCode);
    if (!language) return "";
    const Counts counts = countsFor(*language);

    std::string name(recordingName(type));
    const auto* numbered =
        std::find_if(std::begin(kNumberedLines), std::end(kNumberedLines),
                     [type](const NumberedLine& line) { return line.type == type; });
    // Other lines keep their text as it is. Train1 is "train_01" in the list itself, so its digits
    // are part of the name and not a draw.
    if (numbered != std::end(kNumberedLines)) {
        // Only Right and Wrong pass a place to remember the draw. The other numbered lines pass
        // null and may give the same variant twice in a row.
        std::int32_t* previous = type == VoiceId::Right   ? &previousRight_
                                 : type == VoiceId::Wrong ? &previousWrong_
                                                          : nullptr;
        name += twoDigits(drawVariant(counts[numbered->group], previous));
    }
    // Must come before the suffix is added; otherwise a line without a recording would come out as
    // "-ru" and look like a real name to a caller testing for empty.
    if (name.empty()) return "";
    return name + "-" + *language;
}

std::string VoiceCatalogue::voicePath(VoiceId type, std::string_view languageCode) {
    // The code becomes a folder here, so it is checked before being joined to the path. Returning
    // early on refusal also means voiceName is not reached and the refusal is logged once.
    const auto language = usableLanguage(languageCode);
    if (!language) return "Sounds/Voice//";
    // Calls voiceName exactly once, since each call may draw a new variant and move the memory. A
    // line without a recording still gives a folder path, such as "Sounds/Voice/ru/", so an empty
    // result is no test for it here.
    return "Sounds/Voice/" + *language + "/" + voiceName(type, languageCode);
}

float VoiceCatalogue::volume() {
    return 1.0f;
}
