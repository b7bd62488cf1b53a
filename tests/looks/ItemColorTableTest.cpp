/*
 * Checks the parsing of colour tables, first with small inline JSON and then with the table that
 * ships with the data. Parse takes the whole text and one figure name, and its result tests false
 * when that figure cannot be read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "looks/ItemColorTable.h"

namespace {

// Reads the complete file into memory. If it cannot be opened, the returned string is empty.
std::string shippedTable() {
    std::ifstream in(std::string(PJ_DATA_DIR) + "/Data/ItemColors.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(ItemColorTable, ReadsAFiguresEntriesAndRefusesMalformedOnes) {
    const std::string json = R"({"circle": [{"stringColor": "red", "outerColor": [255, 0, 0, 255],
        "innerColor": [1, 2, 3, 4], "borderColor": [5, 6, 7, 8], "patternColor": [9, 10, 11, 12]}]})";
    const auto table = ItemColorTable::Parse(json, "circle");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 1u);
    EXPECT_EQ((*table)[0].stringColor, "red");
    EXPECT_EQ((*table)[0].innerColor, (engine::Color32{1, 2, 3, 4}));
    EXPECT_EQ((*table)[0].patternColor, (engine::Color32{9, 10, 11, 12}));

    // The text is valid here, but it has no such figure, which is refused rather than returned as
    // an empty list.
    EXPECT_FALSE(ItemColorTable::Parse(json, "star"));
    EXPECT_FALSE(ItemColorTable::Parse("{oops", "circle"));
    // 256 is one more than a colour byte can hold. It must be rejected, not wrapped to 0.
    EXPECT_FALSE(
        ItemColorTable::Parse(R"({"circle": [{"stringColor": "x", "outerColor": [256, 0, 0, 255],
        "innerColor": [1, 2, 3, 4], "borderColor": [5, 6, 7, 8], "patternColor": [9, 10, 11, 12]}]})",
                              "circle"));
    // This entry has a colour of three channels instead of four and also lacks the other colours.
    EXPECT_FALSE(ItemColorTable::Parse(
        R"({"circle": [{"stringColor": "x", "outerColor": [1, 2, 3]}]})", "circle"));
}

TEST(ItemColorTable, TheShippedTableGivesEveryFigureAtLeastSixOpaqueEntries) {
    const std::string json = shippedTable();
    for (const char* figure : {"circle", "heart", "triangle", "square", "star", "bean", "flower"}) {
        const auto table = ItemColorTable::Parse(json, figure);
        ASSERT_TRUE(table) << figure;
        EXPECT_GE(table->size(), 6u) << figure;
        for (const ItemColorStruct& e : *table) {
            EXPECT_EQ(e.outerColor.a, 255) << figure << " " << e.stringColor;
            EXPECT_EQ(e.borderColor.a, 255) << figure << " " << e.stringColor;
            // A pattern in the body's own colour would be invisible on it.
            EXPECT_NE(e.outerColor, e.patternColor) << figure << " " << e.stringColor;
        }
    }
}
