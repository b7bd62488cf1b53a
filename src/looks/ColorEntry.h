// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One entry of a figure's colour table.

#include <string>

#include "engine/core/Math.h"

struct ColorEntry {
    std::string label{};             // a label for whoever edits the table
    engine::Color32 bodyColor{};     // body
    engine::Color32 spotColor{};     // spot; also the start colour of the fog puff
    engine::Color32 borderColor{};   // border
    engine::Color32 patternColor{};  // pattern red, green and blue; its alpha is not used
};
