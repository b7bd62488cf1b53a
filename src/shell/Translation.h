// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One translation of a menu text: the text in one device language. The two
// characters backslash and n in the text mark a line break.

#include <string>

#include "engine/platform/DeviceLanguage.h"

struct Translation {
    std::string text{};
    engine::SystemLanguage language = engine::SystemLanguage::English;
};
