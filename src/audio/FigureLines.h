// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The spoken names of the figures: one voice line for each colour word and
// shape ("figure_red_star": "Red star!"). The colour table's labels are many
// shades; a child knows a few colour words, and each label maps to one of
// them. Header only, so that the voice generator reads it without linking the
// audio module.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "audio/VoiceCatalogue.h"
#include "common/FigureType.h"

enum class ColourWord : std::int32_t { Red, Orange, Yellow, Green, Blue, Purple, Pink };

inline constexpr std::array<ColourWord, 7> kColourWords = {
    ColourWord::Red,  ColourWord::Orange, ColourWord::Yellow, ColourWord::Green,
    ColourWord::Blue, ColourWord::Purple, ColourWord::Pink,
};

// The colour word of a colour table label ("tomato red", "mint" …); none for a
// label this list does not know, which then goes unnamed.
constexpr std::optional<ColourWord> colourWordOf(std::string_view label) {
    struct Shade {
        std::string_view label;
        ColourWord word;
    };
    constexpr Shade kShades[] = {
        {"tomato red", ColourWord::Red},      {"strawberry", ColourWord::Red},
        {"orange", ColourWord::Orange},       {"sunny yellow", ColourWord::Yellow},
        {"leaf green", ColourWord::Green},    {"lime", ColourWord::Green},
        {"mint", ColourWord::Green},          {"sky blue", ColourWord::Blue},
        {"royal blue", ColourWord::Blue},     {"turquoise", ColourWord::Blue},
        {"grape purple", ColourWord::Purple}, {"bubblegum pink", ColourWord::Pink},
    };
    for (const Shade& s : kShades)
        if (s.label == label) return s.word;
    return std::nullopt;
}

// The line that names a figure of that colour and shape: the Figure… members
// are numbered 6000 + 10 × colour + shape.
constexpr VoiceId figureLine(ColourWord colour, FigureType shape) {
    return static_cast<VoiceId>(6000 + 10 * static_cast<std::int32_t>(colour) +
                                static_cast<std::int32_t>(shape));
}
