// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "looks/ColorTable.h"

namespace {

// Checks that colour tables are parsed strictly and that the shipped one is usable. The parser is
// tried on small JSON texts written in place, while the other tests read the item colours from the
// data folder and go through them figure by figure. Legibility is judged by a contrast ratio built
// from the luminance helper, which is itself checked against known values before the shipped
// colours are measured.
std::string shippedTable() {
    std::ifstream in(std::string(PJ_DATA_DIR) + "/Data/ItemColors.json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double luminance(engine::Color32 c) {
    // Undoes the sRGB curve, since luminance is a weighted sum of linear light. Very dark values
    // lie on the curve's straight part, the rest on its power part; 255 maps to 1.
    const auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// From 1 (the same lightness) to 21 (black on white).
double contrastRatio(engine::Color32 a, engine::Color32 b) {
    const double la = luminance(a), lb = luminance(b);
    // Taking the larger over the smaller makes the order of the arguments irrelevant. The 0.05
    // keeps the divisor above zero: black on white is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

TEST(ColorTable, ReadsAFiguresEntriesAndRefusesMalformedOnes) {
    const std::string json = R"({"circle": [{"stringColor": "red", "outerColor": [255, 0, 0, 255],
        "innerColor": [1, 2, 3, 4], "borderColor": [5, 6, 7, 8], "patternColor": [9, 10, 11, 12]}]})";
    const auto table = ColorTable::parse(json, "circle");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 1u);
    // The JSON keys differ from the field names: stringColor fills label and innerColor fills
    // spotColor.
    EXPECT_EQ((*table)[0].label, "red");
    EXPECT_EQ((*table)[0].spotColor, (engine::Color32{1, 2, 3, 4}));
    EXPECT_EQ((*table)[0].patternColor, (engine::Color32{9, 10, 11, 12}));

    // Each refusal has its own cause: a figure the text lacks, broken JSON, a component of 256
    // that does not fit a byte, and an entry with a three-part colour and its other colours
    // absent.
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
        // Stops the test before an absent table is dereferenced below.
        ASSERT_TRUE(table) << figure;
        EXPECT_GE(table->size(), 6u) << figure;
        for (const ColorEntry& e : *table) {
            EXPECT_EQ(e.bodyColor.a, 255) << figure << " " << e.label;
            EXPECT_EQ(e.borderColor.a, 255) << figure << " " << e.label;
            EXPECT_NE(e.bodyColor, e.patternColor) << figure << " " << e.label;
        }
    }
}

// The pattern is drawn over the spot: a child must see it there.
TEST(ColorTable, EveryShippedPatternReadsOnItsSpot) {
    // The two extremes pin down the formula.
    EXPECT_NEAR(contrastRatio({0, 0, 0, 255}, {255, 255, 255, 255}), 21, 1e-9);
    // An example of a pair that is too close: 1.36 falls short of the 1.5 demanded below.
    EXPECT_NEAR(contrastRatio({215, 170, 240, 255}, {255, 200, 240, 255}), 1.36, 0.01);
    const std::string json = shippedTable();
    for (const char* figure : {"circle", "heart", "triangle", "square", "star", "bean", "flower"}) {
        const auto table = ColorTable::parse(json, figure);
        ASSERT_TRUE(table) << figure;
        for (const ColorEntry& e : *table)
            EXPECT_GE(contrastRatio(e.patternColor, e.spotColor), 1.5) << figure << " " << e.label;
    }
}
