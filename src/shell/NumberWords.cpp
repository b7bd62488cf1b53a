// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/NumberWords.h"

#include <array>

namespace {

constexpr std::array<const char*, 10> kEnglish = {"zero", "one", "two",   "three", "four",
                                                  "five", "six", "seven", "eight", "nine"};
constexpr std::array<const char*, 10> kRussian = {"ноль", "один",  "два",  "три",    "четыре",
                                                  "пять", "шесть", "семь", "восемь", "девять"};

}  // namespace

std::string numberInWords(int n, engine::SystemLanguage language) {
    if (n < 0 || n > 9) return "";
    const auto& words = language == engine::SystemLanguage::Russian ? kRussian : kEnglish;
    return words[static_cast<std::size_t>(n)];
}
