// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "assets/TextureService.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "looks/FigurePaint.h"
#include "support/FixtureImages.h"

using namespace engine;

namespace {

// Drives one FigurePaint component through colour and pattern changes and reads the result back
// from its four atlas sprites. The fixture builds a scene with tween and texture services, a small
// atlas and a figure whose body, spot, border and pattern sprites share one material. Colour
// changes show at once, while pattern fades advance with scene.frame, so the tests step the scene
// by fractions of the quarter-second fade and compare opacities midway.
constexpr std::int32_t kCircle = 0, kHeart = 1;

// The pattern colours of red and green carry alphas of 7 and 9, so a fade that took its opacity
// from the entry, instead of running to 1, would show up at once.
const ColorEntry kRed{
    "red", {255, 0, 0, 255}, {255, 128, 128, 255}, {128, 0, 0, 200}, {0, 0, 255, 7}};
const ColorEntry kGreen{
    "green", {0, 255, 0, 255}, {128, 255, 128, 255}, {0, 128, 0, 255}, {255, 255, 0, 9}};
const ColorEntry kBlue{
    "blue", {0, 0, 255, 255}, {128, 128, 255, 255}, {0, 0, 128, 255}, {255, 255, 255, 255}};

class FigurePaintTest : public ::testing::Test {
protected:
    // The services have to exist before the sprites and the first frame use them. The 4 x 4
    // placeholder bears the atlas name "figures", so a later width of 64 proves that the image was
    // swapped in.
    void SetUp() override {
        Random::seed(7);
        scene.addService<TweenSystem>();
        scene.addService<TextureService>(scene);
        atlas = std::make_shared<TextureAtlas>(
            "figures", 64.0f, 64.0f,
            std::vector<TextureAtlas::Entry>{{"circle_body", "", 0, 0, 8, 8},
                                             {"circle_pattern_1", "", 8, 0, 8, 8},
                                             {"heart_pattern_1", "", 16, 0, 8, 8}});
        auto placeholder = Texture::create(4, 4);
        placeholder->setName("figures");
        material = Material::create(kSpriteShader, placeholder);

        figure = &scene.createObject("figure");
        colors = &figure->addComponent<FigurePaint>();
        colors->colors = {kRed, kGreen, kBlue};
        colors->bodySprite = &sprite("body", "circle_body");
        colors->spotSprite = &sprite("spot", "circle_body");
        colors->borderSprite = &sprite("border", "circle_body");
        // The pattern starts fully transparent, unlike the other three sprites, which start opaque
        // white.
        colors->patternSprite = &sprite("pattern", "circle_pattern_1", Color{1, 1, 1, 0});
    }

    // Each sprite becomes a child object of the figure and uses the same atlas and material, which
    // is why one texture swap reaches them together.
    AtlasSprite& sprite(const std::string& name, const std::string& texture,
                        Color c = Color::white()) {
        GameObject& o = scene.createObject(name, &figure->transform());
        return o.addComponent<AtlasSprite>(AtlasSpriteDef{
            .atlas = atlas, .material = material, .textureName = texture, .color = c});
    }
    AtlasSprite& pattern() { return *colors->patternSprite; }
    float patternAlpha() { return pattern().color().a; }

    Scene scene;
    std::shared_ptr<const TextureAtlas> atlas;
    std::shared_ptr<Material> material;
    // Both pointers borrow objects that the scene creates and owns, so they must not be used after
    // the scene is gone.
    GameObject* figure = nullptr;
    FigurePaint* colors = nullptr;
};

}  // namespace

// The index is -1 until something picks a colour. The first frame does that only if it still finds
// no choice, so the second object, given index 2 before its first frame, keeps it.
TEST_F(FigurePaintTest, BeforeTheFirstFrameItSwapsTexturesAndPicksAColourUnlessGivenOne) {
    fixture::TempResources res;
    res.write("Images/Atlas/figures.png", fixture::solidPng(64, 64, {255, 255, 255, 255}));
    EXPECT_EQ(colors->colorIndex(), -1);
    EXPECT_EQ(colors->patternId(), 0);
    scene.frame(0.02f);
    EXPECT_EQ(colors->bodySprite->sharedMaterial()->mainTexture()->width(), 64);
    EXPECT_EQ(colors->patternSprite->sharedMaterial(), colors->bodySprite->sharedMaterial());
    const std::int32_t picked = colors->colorIndex();
    ASSERT_GE(picked, 0);
    EXPECT_EQ(colors->bodySprite->color(),
              colors->colors[static_cast<std::size_t>(picked)].bodyColor.toColor());

    GameObject& other = scene.createObject("given");
    auto& given = other.addComponent<FigurePaint>();
    given.colors = {kRed, kGreen, kBlue};
    given.setColorIndex(2);
    scene.frame(0.02f);
    EXPECT_EQ(given.colorIndex(), 2);
}

TEST_F(FigurePaintTest, ChangeColorTintsBodySpotAndBorderAndFallsBackToTheFirstEntry) {
    colors->setColorIndex(1);
    EXPECT_EQ(colors->bodySprite->color(), kGreen.bodyColor.toColor());
    EXPECT_EQ(colors->spotSprite->color(), kGreen.spotColor.toColor());
    EXPECT_EQ(colors->borderSprite->color(), kGreen.borderColor.toColor());
    const Color patternBefore = pattern().color();

    // With three entries the valid indices are 0 to 2, so -5 lies below the range and 3 just past
    // it. applyColor paints the first entry for both but leaves the stored index at 1.
    for (std::int32_t outside : {-5, 3}) {
        colors->applyColor(outside);
        EXPECT_EQ(colors->colorIndex(), 1);
        EXPECT_EQ(colors->bodySprite->color(), kRed.bodyColor.toColor());
        EXPECT_FLOAT_EQ(colors->borderSprite->color().a, 200 / 255.0f) << "the entry's own alpha";
    }
    EXPECT_EQ(pattern().color(), patternBefore) << "the pattern keeps its tint";
}

TEST_F(FigurePaintTest, RandomColourNeverRepeatsTheEntryInUse) {
    // Two entries make the rule strict: each pick has to switch to the other one, so a single
    // repeat in twenty rounds fails.
    colors->colors = {kRed, kGreen};
    colors->pickRandomColor();
    std::int32_t previous = colors->colorIndex();
    for (int i = 0; i < 20; ++i) {
        colors->pickRandomColor();
        EXPECT_NE(colors->colorIndex(), previous);
        previous = colors->colorIndex();
        EXPECT_EQ(colors->bodySprite->color(),
                  colors->colors[static_cast<std::size_t>(previous)].bodyColor.toColor());
    }
    // A list of one leaves no other entry to choose, so the pick must end on 0 whatever index was
    // in use before.
    colors->colors = {kBlue};
    colors->pickRandomColor();
    EXPECT_EQ(colors->colorIndex(), 0);
}

TEST_F(FigurePaintTest, ChangingToAPatternSetsItsTextureAndFadesItInFromTheCurrentOpacity) {
    colors->setColorIndex(0);
    pattern().setColor({1, 1, 1, 0.2f});
    colors->changePattern(1, kHeart);
    EXPECT_EQ(colors->patternId(), 1);
    EXPECT_EQ(pattern().textureName(), "heart_pattern_1");
    // Half of the fade covers half of the remaining way: 0.2 + (1 - 0.2) * 0.5 = 0.6.
    scene.frame(0.125f);
    EXPECT_NEAR(patternAlpha(), 0.6f, 1e-4);
    EXPECT_EQ(pattern().color().b, 1.0f) << "red's pattern colour is blue";
    EXPECT_EQ(pattern().color().r, 0.0f);
    scene.frame(0.125f);
    EXPECT_FLOAT_EQ(patternAlpha(), 1.0f);

    // Type 9 names no shape, so the texture name has no shape prefix and is the pattern number
    // alone.
    EXPECT_EQ(FigurePaint::patternTextureName(9, 2), "2");
}

TEST_F(FigurePaintTest, ThePatternShownAlreadyChangesNothingEvenWhenFadedOut) {
    colors->setColorIndex(0);
    colors->changePattern(1, kCircle);
    // 0.3 s is longer than the fade, so the pattern is fully in here and fully out after the next
    // such frame.
    scene.frame(0.3f);
    colors->showPattern(false);
    scene.frame(0.3f);
    ASSERT_EQ(patternAlpha(), 0.0f);
    // The other texture, set by hand, serves as a marker. Had changePattern acted on a number
    // already in use, it would have put "circle_pattern_1" back.
    pattern().setTexture("heart_pattern_1");
    colors->changePattern(1, kCircle);
    EXPECT_EQ(pattern().textureName(), "heart_pattern_1");
    EXPECT_EQ(Tween::count(pattern().gameObject()), 0u);
    EXPECT_EQ(colors->patternId(), 1) << "fading out keeps the pattern number";
}

TEST_F(FigurePaintTest, ANumberAboveTheCountOrZeroFadesThePatternOutOverAQuarterSecond) {
    colors->setColorIndex(0);
    colors->showPatternAtOnce(1, FigureType::Circle);
    EXPECT_EQ(patternAlpha(), 1.0f);
    // The number drops to 0 at once, but the texture stays, because the old pattern has to remain
    // visible while it fades.
    colors->changePattern(3, kCircle);
    EXPECT_EQ(colors->patternId(), 0);
    EXPECT_EQ(pattern().textureName(), "circle_pattern_1");
    scene.frame(0.125f);
    EXPECT_NEAR(patternAlpha(), 0.5f, 1e-4);
    scene.frame(0.125f);
    EXPECT_EQ(patternAlpha(), 0.0f);

    colors->showPatternAtOnce(2, FigureType::Circle);
    colors->changePattern(0, kCircle);
    scene.frame(0.25f);
    EXPECT_EQ(patternAlpha(), 0.0f);
}

TEST_F(FigurePaintTest, FadesStartOnlyWhenTheOpacityIsNotThereAndLastTheFullQuarterSecond) {
    colors->setColorIndex(0);
    colors->showPatternAtOnce(1, FigureType::Circle);
    colors->showPattern(true);
    EXPECT_EQ(Tween::count(pattern().gameObject()), 0u);

    // The fade takes its full 0.25 s even for the shorter way from 0.4 to 1. After 0.125 s it
    // stands at 0.4 + 0.6 * 0.5 = 0.7, and after 0.1875 s at 0.4 + 0.6 * 0.75 = 0.85.
    pattern().setColor({0, 0, 1, 0.4f});
    colors->showPattern(true);
    EXPECT_EQ(Tween::count(pattern().gameObject()), 1u);
    scene.frame(0.125f);
    EXPECT_NEAR(patternAlpha(), 0.7f, 1e-4);
    // Every step reads the colour of the entry in use now.
    colors->setColorIndex(1);
    scene.frame(0.0625f);
    EXPECT_NEAR(patternAlpha(), 0.85f, 1e-4);
    // Red and green at 1 make the yellow pattern colour of the green entry, taken up in the middle
    // of the fade.
    EXPECT_EQ(pattern().color().r, 1.0f);
    EXPECT_EQ(pattern().color().g, 1.0f);
    scene.frame(0.0625f);
    EXPECT_FLOAT_EQ(patternAlpha(), 1.0f);
    EXPECT_EQ(Tween::count(pattern().gameObject()), 0u);
}

// At once: the number, the texture and the opacity, and a fade under way
// stops rather than carrying the opacity back.
TEST_F(FigurePaintTest, ImmediateShowAndHideSetThePatternAtOnceAndStopAFade) {
    colors->setColorIndex(2);
    colors->changePattern(1, kCircle);
    scene.frame(0.1f);
    colors->showPatternAtOnce(2, FigureType::Heart);
    EXPECT_EQ(colors->patternId(), 2);
    EXPECT_EQ(pattern().textureName(), "heart_pattern_2");
    EXPECT_EQ(pattern().color(), (Color{1, 1, 1, 1}));

    colors->changePattern(0, kHeart);  // fading out
    scene.frame(0.1f);
    colors->showPatternAtOnce(1, FigureType::Heart);
    // Without the stop, the fade-out begun before would go on in this frame and pull the opacity
    // below 1.
    scene.frame(0.1f);
    EXPECT_EQ(patternAlpha(), 1.0f);

    colors->changePattern(2, kHeart);  // fading in
    scene.frame(0.1f);
    colors->hidePatternAtOnce();
    EXPECT_EQ(colors->patternId(), 0);
    // Together with the 0.1 s before, this passes the end of the fade-in, which would have left
    // the opacity at 1 had it survived the hiding.
    scene.frame(0.2f);
    EXPECT_EQ(pattern().color(), (Color{1, 1, 1, 0}));
}

TEST_F(FigurePaintTest, TheSpotColourIsThatOfTheEntryInUseOrOfTheFirst) {
    const std::pair<std::int32_t, const ColorEntry*> cases[] = {
        {-1, &kRed}, {1, &kGreen}, {2, &kBlue}, {9, &kRed}};
    for (const auto& [index, entry] : cases) {
        colors->setColorIndex(index);
        EXPECT_EQ(colors->spotColor(), entry->spotColor.toColor()) << index;
    }
    // With no entry to fall back on, the result is an empty optional rather than some default
    // colour.
    colors->colors.clear();
    EXPECT_FALSE(colors->spotColor().has_value());
}
