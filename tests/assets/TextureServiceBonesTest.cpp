// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "assets/BoneAnimationOps.h"
#include "assets/TextureService.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "support/BoneFixture.h"
#include "support/FixtureImages.h"

using namespace engine;
namespace {

// Tests how the texture service replaces placeholder textures in the atlas materials of bone
// animations with images read from a temporary resource folder. A test creates animations in a
// scene, calls the service registered there, then reads back material slots, draw quads, records
// and the log. The log and the screen size are global, so SetUp resets both; the screen size also
// decides whether a double-size image is tried first. The service is constructed from the scene,
// so the scene member has to be declared before it.
class BoneMaterials : public ::testing::Test {
protected:
    void SetUp() override {
        Log::clear();
        Screen::setSize(1024, 768);
        res.write("Images/Atlas/parts.png", fixture::solidPng(80, 40, {10, 200, 10, 255}));
    }

    BoneAnimation& animation(const std::string& name, Transform* parent = nullptr) {
        return scene.createObject(name, parent).addComponent<BoneAnimation>(data);
    }
    static const Material& slot(const BoneAnimation& a, std::size_t i) {
        return *(*a.materials())[i];
    }
    // A material showing a texture of that name and size.
    static std::shared_ptr<Material> showing(const std::string& name, int w, int h) {
        auto t = Texture::create(w, h);
        t->setName(name);
        auto m = Material::create(kSpriteShader, t);
        m->setName(name);
        return m;
    }
    static std::vector<const Texture*> drawnTextures(const BoneAnimation& a) {
        DrawList list;
        a.collect(list);
        std::vector<const Texture*> out;
        for (const DrawQuad& q : list.quads()) out.push_back(q.texture);
        return out;
    }

    fixture::TempResources res;
    // All animations of a test are built from this one data object, yet each keeps its own
    // material slots: one can be swapped while another still shows its placeholder.
    std::shared_ptr<const BoneAnimationData> data = fixture::boneData(fixture::kArmAnimation);
    Scene scene;
    TextureService& textures = scene.addService<TextureService>(scene);
};

}  // namespace

TEST_F(BoneMaterials, PlaceholderAtlasMaterialsGiveWayToNewOnesShowingTheImage) {
    Screen::setSize(2048, 1536);  // large: the double-size image first
    res.write("Images/Atlas/parts@2x.png", fixture::solidPng(160, 80, {10, 200, 10, 255}));
    BoneAnimation& anim = animation("Face");
    // The address is kept because the swap has to put a different material into the slot, not edit
    // the one already there.
    const Material* placeholder = &slot(anim, 0);

    EXPECT_TRUE(textures.swapMaterials(&anim));
    const Material& swapped = slot(anim, 0);
    EXPECT_NE(&swapped, placeholder);
    EXPECT_EQ(swapped.shaderName(), kParticleAlphaBlendedShader);
    EXPECT_EQ(swapped.name(), "parts");
    const auto image = swapped.mainTexture();
    ASSERT_EQ(textures.records().size(), 1u);
    EXPECT_EQ(textures.records()[0].name, "Images/Atlas/parts@2x");
    EXPECT_EQ(textures.records()[0].texture, image);
    EXPECT_EQ(textures.records()[0].material, nullptr);  // not registered
    EXPECT_EQ(image->name(), "parts");                   // the placeholder's name, not "parts@2x"
    EXPECT_EQ(BoneAnimationOps::boneAtlas(anim, "Hand"), anim.atlases()[0]);
    // Drawing has to follow the slot: the arm animation yields three quads, and each must carry
    // the loaded image rather than the placeholder.
    EXPECT_EQ(drawnTextures(anim), (std::vector<const Texture*>(3, image.get())));

    // "extra" has no image: its placeholder stays.
    EXPECT_EQ(slot(anim, 1).mainTexture()->width(), 4);
    EXPECT_TRUE(Log::contains("Images/Atlas/extra Load Error text", Log::Level::Debug));

    // Nothing left to swap is still a success; no materials, or no animation, is not.
    EXPECT_TRUE(textures.swapMaterials(&anim));
    EXPECT_EQ(&slot(anim, 0), &swapped);
    GameObject& none = scene.createObject("None");
    EXPECT_FALSE(textures.swapMaterials(&none));
    EXPECT_FALSE(textures.swapMaterials(static_cast<GameObject*>(nullptr)));
    none.addComponent<BoneAnimation>(nullptr);
    EXPECT_FALSE(textures.swapMaterials(&none));
    EXPECT_TRUE(textures.swapMaterials(&anim.gameObject()));
}

TEST_F(BoneMaterials, OnlyPlaceholdersAreSwappedAndASharedOneOnce) {
    BoneAnimation& anim = animation("Face");
    // One side of 32 pixels is enough to count as a placeholder, even with a height of 64. The
    // texture's name, "parts", leads to the 80x40 image.
    auto tall = showing("parts", 32, 64);
    anim.swapMaterial(slot(anim, 0), tall);
    EXPECT_TRUE(textures.swapMaterials(&anim));
    EXPECT_NE(&slot(anim, 0), tall.get());
    EXPECT_EQ(slot(anim, 0).mainTexture()->width(), 80);

    // With 33 pixels on both sides neither side is within the limit of 32, so the material stays
    // although an image of its name exists.
    auto large = showing("parts", 33, 33);
    anim.swapMaterial(slot(anim, 0), large);
    textures.swapMaterials(&anim);
    EXPECT_EQ(&slot(anim, 0), large.get());
}

TEST_F(BoneMaterials, ScenePassesReachActiveAnimationsOrAlsoInactiveDescendants) {
    BoneAnimation& parent = animation("Parent");
    BoneAnimation& child = animation("Child", &parent.transform());
    BoneAnimation& hidden = animation("Hidden", &parent.transform());
    hidden.gameObject().setActive(false);

    textures.swapMaterialsInTree(&parent.gameObject());
    EXPECT_EQ(slot(parent, 0).mainTexture()->width(), 80);
    EXPECT_EQ(slot(child, 0).mainTexture()->width(), 80);
    EXPECT_EQ(slot(hidden, 0).mainTexture()->width(), 4);
    // A null root must simply return; there is nothing to compare afterwards.
    textures.swapMaterialsInTree(nullptr);

    // The scene-wide pass also reaches the inactive child, which the pass over the tree left at
    // its 4-pixel placeholder.
    textures.swapAllMaterialsInScene();
    EXPECT_EQ(slot(hidden, 0).mainTexture()->width(), 80);
}

TEST_F(BoneMaterials, RefreshesPointMaterialsAtTheRegisteredImageOfTheirTexturesName) {
    BoneAnimation& anim = animation("Face");
    const auto registered = textures.loadTexture("Images/Atlas/parts");
    // At 80x40 this is too large to be a placeholder, so a swap would leave it alone. The refresh
    // goes by texture name instead and finds the record made by the load above.
    auto standIn = showing("parts", 80, 40);
    anim.swapMaterial(slot(anim, 0), standIn);

    textures.refreshMaterialsInScene();
    // The material object itself is kept and only its texture changes, so whoever holds the
    // material sees the registered image.
    EXPECT_EQ(standIn->mainTexture(), registered);
    EXPECT_EQ(slot(anim, 1).mainTexture()->name(), "extra");  // no image registered for it

    // The same on resuming after a pause, not on pausing.
    auto again = showing("parts", 80, 40);
    anim.swapMaterial(slot(anim, 0), again);
    const auto standInTexture = again->mainTexture();
    textures.onPauseChanged(true);
    EXPECT_EQ(again->mainTexture(), standInTexture);
    textures.onPauseChanged(false);
    // The record is read again here because resuming also rebuilds the registry.
    EXPECT_EQ(again->mainTexture(), textures.records()[0].texture);
}
