// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/platform/JsonMembers.h"

#include <gtest/gtest.h>

using namespace engine;

// Splits an object's text into members and joins them again, holding both directions to the same
// input. Names come out decoded, while keys and values keep their source spelling apart from the
// space between tokens.
TEST(JsonMembersTest, MembersKeepTheirTextWithoutTheSpaceBetweenTokens) {
    const auto members = jsonMembers(
        "{ \"a\" : [ 1 , 2.50 ] ,\n\t\"b\\\"{\": \"x, } y\" , \"c\": {\"d\": 1E400}, "
        "\"a\": 99999999999999999999999 }");
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].name, "a");
    // The last of a repeated key, at the place of its first.
    EXPECT_EQ(members[0].value, "99999999999999999999999");
    EXPECT_EQ(members[1].name, "b\"{");
    EXPECT_EQ(members[1].key, "\"b\\\"{\"");
    EXPECT_EQ(members[1].value, "\"x, } y\"");
    // 1E400 is beyond the range of a double, so it survives only as text.
    EXPECT_EQ(members[2].value, "{\"d\":1E400}");
    EXPECT_EQ(jsonObjectText(members),
              "{\"a\":99999999999999999999999,\"b\\\"{\":\"x, } y\",\"c\":{\"d\":1E400}}");
    EXPECT_TRUE(jsonMembers("{}").empty());
    EXPECT_EQ(jsonObjectText({}), "{}");
}

TEST(JsonMembersTest, CompactTextKeepsSpacesInsideStrings) {
    // The first string ends in an escaped backslash, so the quote after it closes it; in the
    // second the quote is escaped and the string goes on.
    EXPECT_EQ(compactJson(" [ \"a \\\\\" , \" b\\\" \" ]\r\n"), "[\"a \\\\\",\" b\\\" \"]");
}
