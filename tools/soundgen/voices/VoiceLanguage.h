// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One language of the voice lines: the synthesiser voice that speaks it and
// the grammar of its figure names. A name is the language's pattern with the
// shape's noun and the colour's form for that noun's gender, so that the
// adjective agrees ("красная звезда", "красный круг") and stands where the
// language puts it ("étoile rouge", "نجمة حمراء").

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "audio/FigureLines.h"
#include "common/FigureType.h"

namespace soundgen {

// Languages without grammatical gender give every noun Masculine and every
// colour one form.
enum class Gender { Masculine, Feminine, Neuter };

struct EspeakVoice {
    std::string_view name;  // espeak-ng voice with its variant ("ru+f3")
    int wordsPerMinute;     // espeak-ng speaks 175 by default
    int pitch;              // 0..100, 50 by default
    int pitchRange;         // 0..100, 50 by default
};

// A Festival voice built with HTS (a statistical model of one recorded speaker).
struct FestivalVoice {
    std::string_view name;  // as its voice_… function names it ("cmu_us_slt_arctic_hts")
    double speed;           // the model's own speed is 1
    double halfTones;       // added to the model's pitch
};

using SpeechVoice = std::variant<EspeakVoice, FestivalVoice>;

struct ShapeNoun {
    std::string_view word;
    Gender gender;
};

// Masculine, feminine and neuter forms.
using ColourForms = std::array<std::string_view, 3>;

struct VoiceLanguage {
    std::string_view code;  // as audio/VoiceLanguages.h lists it
    SpeechVoice voice;
    // "{colour}" and "{shape}" stand for the words.
    std::string_view pattern;
    std::array<ColourForms, kColourWords.size()> colours;  // in ColourWord order
    std::array<ShapeNoun, kFigureTypes.size()> shapes;     // in FigureType order
};

// The row of that code; nullptr for a language without voice lines.
const VoiceLanguage* findVoiceLanguage(std::string_view code);

// The figure's name as the language says it: "red star!", "красная звезда!".
std::string figureName(const VoiceLanguage& language, ColourWord colour, FigureType shape);

}  // namespace soundgen
