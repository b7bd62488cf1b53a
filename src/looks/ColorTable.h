// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The authored colour tables of the figures: one JSON object whose keys are
// figure names ("circle", "heart", …) and whose values are lists of entries
//   {"stringColor": "sunny yellow", "outerColor": [255, 206, 38, 255],
//    "innerColor": [...], "borderColor": [...], "patternColor": [...]}
// with colours as RGBA bytes. The app ships data/Data/ItemColors.json as the
// resource "Data/ItemColors".

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "looks/ColorEntry.h"

class ColorTable {
public:
    static constexpr const char* kResourcePath = "Data/ItemColors";

    // The table of `figureName` from JSON text; none when the text is malformed or
    // has no such figure.
    static std::optional<std::vector<ColorEntry>> parse(std::string_view json,
                                                        std::string_view figureName);
    // The tables of `figureNames`, in that order, from the resource; none, with
    // one error line naming the resource and what is wrong, when it is missing or
    // malformed or a figure has no colours in it.
    static std::optional<std::vector<std::vector<ColorEntry>>> loadAll(
        std::span<const std::string_view> figureNames);
};
