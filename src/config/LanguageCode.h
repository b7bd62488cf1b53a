// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Language codes of the app. A code may enter a resource path only as a plain
// tag such as "ru", "en", "pt-BR" or "zh_Hant" — 1 to 16 ASCII letters, digits,
// '-' or '_'. Anything else ("../x", "ru/x", a space, a NUL) could name another
// folder.

#include <string>
#include <string_view>

#include "engine/platform/DeviceLanguage.h"

bool isPlainLanguageCode(std::string_view code);

// The app's language code for the device's language: "ru" for Russian, "en"
// for every other language.
std::string appLanguageCode(engine::SystemLanguage device);
