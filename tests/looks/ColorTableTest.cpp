#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "looks/ColorTable.h"

namespace {

std::string shippedTable() {
    std::ifstream in(std::string(PJ_DATA_DIR) + "/Data/ItemColors.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(ColorTable, ReadsAFiguresEntriesAndRefusesMalformedOnes) {
    const std::string json = R"({"circle": [{"stringColor": "red", "outerColor": [255, 0, 0, 255],
        "innerColor": [1, 2, 3, 4], "borderColor": [5, 6, 7, 8], "patternColor": [9, 10, 11, 12]}]})";
    const auto table = ColorTable::parse(json, "circle");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 1u);
    EXPECT_EQ((*table)[0].label, "red");
    EXPECT_EQ((*table)[0].spotColor, (engine::Color32{1, 2, 3, 4}));
    EXPECT_EQ((*table)[0].patternColor, (engine::Color32{9, 10, 11, 12}));

    EXPECT_FALSE(ColorTable::parse(json, "star"));
    EXPECT_FALSE(ColorTable::parse("{oops", "circle"));
    EXPECT_FALSE(
        ColorTable::parse(R"({"circle": [{"stringColor": "x", "outerColor": [256, 0, 0, 255],
        "innerColor": [1, 2, 3, 4], "borderColor": [5, 6, 7, 8], "patternColor": [9, 10, 11, 12]}]})",
                          "circle"));
    EXPECT_FALSE(ColorTable::parse(R"({"circle": [{"stringColor": "x", "outerColor": [1, 2, 3]}]})",
                                   "circle"));
}

TEST(ColorTable, TheShippedTableGivesEveryFigureAtLeastSixOpaqueEntries) {
    const std::string json = shippedTable();
    for (const char* figure : {"circle", "heart", "triangle", "square", "star", "bean", "flower"}) {
        const auto table = ColorTable::parse(json, figure);
        ASSERT_TRUE(table) << figure;
        EXPECT_GE(table->size(), 6u) << figure;
        for (const ColorEntry& e : *table) {
            EXPECT_EQ(e.bodyColor.a, 255) << figure << " " << e.label;
            EXPECT_EQ(e.borderColor.a, 255) << figure << " " << e.label;
            EXPECT_NE(e.bodyColor, e.patternColor) << figure << " " << e.label;
        }
    }
}
