#pragma once
// The language code as it may enter a resource path: a plain tag such as "ru",
// "en", "pt-BR" or "zh_Hant" — 1 to 16 ASCII letters, digits, '-' or '_'.
// Anything else ("../x", "ru/x", a space, a NUL) could name another folder.

#include <string_view>

bool isPlainLanguageCode(std::string_view code);
