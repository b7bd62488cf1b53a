// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/NumberWords.h"

#include <array>

namespace {

// Holds the words for 0 to 9 as translatable messages, each at the index equal to its number, so
// their order must not change; numberInWords() looks them up.
constexpr std::array kWords{
    translatableIn("number in words", "zero"),  translatableIn("number in words", "one"),
    translatableIn("number in words", "two"),   translatableIn("number in words", "three"),
    translatableIn("number in words", "four"),  translatableIn("number in words", "five"),
    translatableIn("number in words", "six"),   translatableIn("number in words", "seven"),
    translatableIn("number in words", "eight"), translatableIn("number in words", "nine"),
};

}  // namespace

Message numberInWords(int n) {
    // Checked before the cast, which would turn -1 into a huge index; -1 and 10 both give a
    // default Message.
    if (n < 0 || n > 9) return {};
    return kWords[static_cast<std::size_t>(n)];
}
