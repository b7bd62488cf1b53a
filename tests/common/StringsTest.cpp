// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/Strings.h"

// Checks that tabs count as white space but not as spaces, and how the last word is cut off.
TEST(Strings, WhiteSpaceAndLastWord) {
    EXPECT_TRUE(isNullOrWhiteSpace(std::nullopt));
    EXPECT_TRUE(isNullOrWhiteSpace(std::string("\t\t")));
    EXPECT_FALSE(isNullOrSpaces(std::string("\t\t")));
    EXPECT_TRUE(isNullOrSpaces(std::string("   ")));
    EXPECT_TRUE(isNullOrSpaces(std::string("")));
    EXPECT_FALSE(isNullOrWhiteSpace(std::string(" a ")));

    EXPECT_EQ(removeLastWord(std::string("one two three")), "one two");
    // A single word comes back whole, while a lone space or no text gives an empty string.
    EXPECT_EQ(removeLastWord(std::string("word")), "word");
    EXPECT_EQ(removeLastWord(std::string(" ")), "");
    EXPECT_EQ(removeLastWord(std::nullopt), "");
}
