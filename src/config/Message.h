// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text the toy shows, written in English and looked up in the language in
// use. Every such text is marked in the code by translatable() or, where the
// same English words need different translations, translatableIn() with a
// context that tells them apart; xgettext collects the marked texts into
// po/pebblejar.pot (see po/CMakeLists.txt), so a text that is not marked is
// never translated.

#include <string_view>

struct Message {
    std::string_view context{};  // "" for none
    std::string_view id{};       // the English text, which is also the key
};

constexpr Message translatable(std::string_view id) {
    return {.id = id};
}

constexpr Message translatableIn(std::string_view context, std::string_view id) {
    return {.context = context, .id = id};
}
