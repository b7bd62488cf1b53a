/*
 * Checks how an ItemColorController colours a figure's body, spot and border and how it shows,
 * hides and fades the pattern sprite. Each test gets a new scene holding one figure with four
 * child sprites on a common material, and the controller works through pointers to them. Texture
 * state outside the scene is reset around each test. Fades progress only when scene.frame is
 * called with a time step, whereas the immediate calls take effect on return.
 */
#include <gtest/gtest.h>

#include "assets/SpriteTexturesController.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "looks/ItemColorController.h"
#include "support/FixtureImages.h"

using namespace engine;

namespace {

constexpr std::int32_t kCircle = 0, kHart = 1;

// Pattern alphas of 7 and 9 are far from the opacity 1 that a finished fade must reach, which
// shows that only the red, green and blue of the pattern colour are used. The border alpha of 200
// is expected to arrive unchanged.
const ItemColorStruct kRed{
    "red", {255, 0, 0, 255}, {255, 128, 128, 255}, {128, 0, 0, 200}, {0, 0, 255, 7}};
const ItemColorStruct kGreen{
    "green", {0, 255, 0, 255}, {128, 255, 128, 255}, {0, 128, 0, 255}, {255, 255, 0, 9}};
const ItemColorStruct kBlue{
    "blue", {0, 0, 255, 255}, {128, 128, 255, 255}, {0, 0, 128, 255}, {255, 255, 255, 255}};

class ItemColor : public ::testing::Test {
protected:
    void SetUp() override {
        // This state is static and outlives the scene, so it is cleared here and again in
        // TearDown. Otherwise textures handled in one test could affect the next.
        SpriteTexturesController::ResetState();
        Random::seed(7);
        scene.addService<TweenSystem>();
        atlas = std::make_shared<TextureAtlas>(
            "figures", 64.0f, 64.0f,
            std::vector<TextureAtlas::Entry>{{"circle_body", "", 0, 0, 8, 8},
                                             {"circle_pattern_1", "", 8, 0, 8, 8},
                                             {"heart_pattern_1", "", 16, 0, 8, 8}});
        // At 4 by 4 pixels the placeholder cannot be mistaken for the 64 pixel image that the swap
        // test supplies.
        auto placeholder = Texture::create(4, 4);
        placeholder->setName("figures");
        material = Material::create(kSpriteShader, placeholder);

        figure = &scene.createObject("figure");
        colors = &figure->addComponent<ItemColorController>();
        // The sprites and the colour list are assigned before any frame runs, because the
        // controller uses them in its first one.
        colors->list_Colors = {kRed, kGreen, kBlue};
        colors->selfSprite = &sprite("body", "circle_body");
        colors->spotSprite = &sprite("spot", "circle_body");
        colors->borderSprite = &sprite("border", "circle_body");
        colors->patternSprite = &sprite("pattern", "circle_pattern_1", Color{1, 1, 1, 0});
    }
    void TearDown() override { SpriteTexturesController::ResetState(); }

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
    GameObject* figure = nullptr;
    ItemColorController* colors = nullptr;
};

}  // namespace

TEST_F(ItemColor, BeforeTheFirstFrameItSwapsTexturesAndPicksAColourUnlessGivenOne) {
    fixture::TempResources res;
    // Written ahead of the first frame, in which the controller looks for the replacement texture.
    res.write("Images/Atlas/figures.png", fixture::solidPng(64, 64, {255, 255, 255, 255}));
    // -1 stands for no colour chosen yet, and it is what allows the random pick in the first
    // frame.
    EXPECT_EQ(colors->CurrentColor(), -1);
    EXPECT_EQ(colors->CurrentPatternID(), 0);
    scene.frame(0.02f);
    EXPECT_EQ(colors->selfSprite->sharedMaterial()->mainTexture()->width(), 64);
    EXPECT_EQ(colors->patternSprite->sharedMaterial(), colors->selfSprite->sharedMaterial());
    const std::int32_t picked = colors->CurrentColor();
    ASSERT_GE(picked, 0);
    EXPECT_EQ(colors->selfSprite->color(),
              colors->list_Colors[static_cast<std::size_t>(picked)].outerColor.toColor());

    GameObject& other = scene.createObject("given");
    auto& given = other.addComponent<ItemColorController>();
    given.list_Colors = {kRed, kGreen, kBlue};
    // CurrentColor with an argument sets the index, and without one it reads it. An index given
    // before the first frame is kept.
    given.CurrentColor(2);
    scene.frame(0.02f);
    EXPECT_EQ(given.CurrentColor(), 2);
}

TEST_F(ItemColor, ChangeColorTintsBodySpotAndBorderAndFallsBackToTheFirstEntry) {
    colors->CurrentColor(1);
    EXPECT_EQ(colors->selfSprite->color(), kGreen.outerColor.toColor());
    EXPECT_EQ(colors->spotSprite->color(), kGreen.innerColor.toColor());
    EXPECT_EQ(colors->borderSprite->color(), kGreen.borderColor.toColor());
    const Color patternBefore = pattern().color();

    // Index -5 lies below the list and 3 is one past its last entry. ChangeColor paints the first
    // entry in both cases and leaves the stored index alone, so CurrentColor still returns 1.
    for (std::int32_t outside : {-5, 3}) {
        colors->ChangeColor(outside);
        EXPECT_EQ(colors->CurrentColor(), 1);
        EXPECT_EQ(colors->selfSprite->color(), kRed.outerColor.toColor());
        EXPECT_FLOAT_EQ(colors->borderSprite->color().a, 200 / 255.0f) << "the entry's own alpha";
    }
    EXPECT_EQ(pattern().color(), patternBefore) << "the pattern keeps its tint";
}

TEST_F(ItemColor, RandomColourNeverRepeatsTheEntryInUse) {
    // Two entries leave exactly one permitted choice per draw, which makes this the strictest case
    // for avoiding a repeat.
    colors->list_Colors = {kRed, kGreen};
    colors->SetRndColor();
    std::int32_t previous = colors->CurrentColor();
    for (int i = 0; i < 20; ++i) {
        colors->SetRndColor();
        EXPECT_NE(colors->CurrentColor(), previous);
        previous = colors->CurrentColor();
        EXPECT_EQ(colors->selfSprite->color(),
                  colors->list_Colors[static_cast<std::size_t>(previous)].outerColor.toColor());
    }
    // The list shrinks to one entry while the stored index may be 0 or 1. The pick must neither
    // loop in search of a different entry nor keep an index outside the list.
    colors->list_Colors = {kBlue};
    colors->SetRndColor();
    EXPECT_EQ(colors->CurrentColor(), 0);
}

TEST_F(ItemColor, ChangingToAPatternSetsItsTextureAndFadesItInFromTheCurrentOpacity) {
    colors->CurrentColor(0);
    // Starting at 0.2 shows that the fade does not restart from 0: half of the remaining 0.8 is
    // 0.4, so the opacity is 0.6 after 0.125 seconds.
    pattern().setColor({1, 1, 1, 0.2f});
    colors->ChangePattern(1, kHart);
    EXPECT_EQ(colors->CurrentPatternID(), 1);
    EXPECT_EQ(pattern().textureName(), "heart_pattern_1");
    scene.frame(0.125f);
    EXPECT_NEAR(patternAlpha(), 0.6f, 1e-4);
    EXPECT_EQ(pattern().color().b, 1.0f) << "red's pattern colour is blue";
    EXPECT_EQ(pattern().color().r, 0.0f);
    scene.frame(0.125f);
    EXPECT_FLOAT_EQ(patternAlpha(), 1.0f);

    // Type 9 has no texture prefix, so only the number is left of the name.
    EXPECT_EQ(ItemColorController::PatternTextureName(9, 2), "2");
}

TEST_F(ItemColor, ThePatternShownAlreadyChangesNothingEvenWhenFadedOut) {
    colors->CurrentColor(0);
    colors->ChangePattern(1, kCircle);
    // 0.3 seconds is longer than the 0.25 second fade, so no tween is left before the next step.
    scene.frame(0.3f);
    colors->PatternShow(false);
    scene.frame(0.3f);
    ASSERT_EQ(patternAlpha(), 0.0f);
    // A deliberately different texture reveals whether the second ChangePattern call touches the
    // sprite. It must return early because number 1 is still current, although the pattern is
    // invisible.
    pattern().setTexture("heart_pattern_1");
    colors->ChangePattern(1, kCircle);
    EXPECT_EQ(pattern().textureName(), "heart_pattern_1");
    EXPECT_EQ(Tween::count(pattern().gameObject()), 0u);
    EXPECT_EQ(colors->CurrentPatternID(), 1) << "fading out keeps the pattern number";
}

TEST_F(ItemColor, ANumberAboveTheCountOrZeroFadesThePatternOutOverAQuarterSecond) {
    colors->CurrentColor(0);
    colors->ShowPatternImmediately(1);
    EXPECT_EQ(patternAlpha(), 1.0f);
    // A number above the pattern count is treated like 0: the number becomes 0 and the sprite
    // fades out with its old texture.
    colors->ChangePattern(3, kCircle);
    EXPECT_EQ(colors->CurrentPatternID(), 0);
    EXPECT_EQ(pattern().textureName(), "circle_pattern_1");
    scene.frame(0.125f);
    EXPECT_NEAR(patternAlpha(), 0.5f, 1e-4);
    scene.frame(0.125f);
    EXPECT_EQ(patternAlpha(), 0.0f);

    colors->ShowPatternImmediately(2);
    colors->ChangePattern(0, kCircle);
    scene.frame(0.25f);
    EXPECT_EQ(patternAlpha(), 0.0f);
}

TEST_F(ItemColor, FadesStartOnlyWhenTheOpacityIsNotThereAndLastTheFullQuarterSecond) {
    colors->CurrentColor(0);
    colors->ShowPatternImmediately(1);
    colors->PatternShow(true);
    EXPECT_EQ(Tween::count(pattern().gameObject()), 0u);

    // The remaining distance is 0.6 but the fade still takes 0.25 seconds: 0.7 after half of it
    // and 0.4 + 0.6 * 0.75 = 0.85 after three quarters.
    pattern().setColor({0, 0, 1, 0.4f});
    colors->PatternShow(true);
    EXPECT_EQ(Tween::count(pattern().gameObject()), 1u);
    scene.frame(0.125f);
    EXPECT_NEAR(patternAlpha(), 0.7f, 1e-4);
    // Every step reads the colour of the entry in use now.
    colors->CurrentColor(1);
    scene.frame(0.0625f);
    EXPECT_NEAR(patternAlpha(), 0.85f, 1e-4);
    // Yellow is green's pattern colour, while red's is blue, so these channels prove that the
    // change of entry reached the fade in progress.
    EXPECT_EQ(pattern().color().r, 1.0f);
    EXPECT_EQ(pattern().color().g, 1.0f);
    scene.frame(0.0625f);
    EXPECT_FLOAT_EQ(patternAlpha(), 1.0f);
    EXPECT_EQ(Tween::count(pattern().gameObject()), 0u);
}

TEST_F(ItemColor, ImmediateShowAndHideSetTheNumberAndOpacityAtOnceWithoutChangingTheTexture) {
    colors->CurrentColor(2);
    // Only a number is passed, with no figure type from which to form a texture name. The sprite
    // keeps its texture, and a caller who needs another one has to set it separately.
    colors->ShowPatternImmediately(2);
    EXPECT_EQ(colors->CurrentPatternID(), 2);
    EXPECT_EQ(pattern().textureName(), "circle_pattern_1");
    EXPECT_EQ(pattern().color(), (Color{1, 1, 1, 1}));
    colors->HidePatternImmediately();
    EXPECT_EQ(colors->CurrentPatternID(), 0);
    // Hiding clears only the opacity, and the tint of the blue entry, which is white, stays on the
    // sprite.
    EXPECT_EQ(pattern().color(), (Color{1, 1, 1, 0}));
}
