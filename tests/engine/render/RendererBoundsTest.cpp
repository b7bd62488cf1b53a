// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/AtlasSprite.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"

using namespace engine;

namespace {

void expectBox(const Bounds& b, Vec2 centre, Vec2 extents, float z) {
    EXPECT_NEAR(b.center.x, centre.x, 1e-4f);
    EXPECT_NEAR(b.center.y, centre.y, 1e-4f);
    EXPECT_NEAR(b.extents.x, extents.x, 1e-4f);
    EXPECT_NEAR(b.extents.y, extents.y, 1e-4f);
    EXPECT_FLOAT_EQ(b.center.z, z);
    EXPECT_FLOAT_EQ(b.extents.z, 0);
}

}  // namespace

TEST(RendererBounds, CoverWhatEachKindDrawsWithScaleAndRotation) {
    Scene scene;

    // A 200 x 100 pixel sprite at 100 pixels per unit, pivot at its bottom left.
    GameObject& spriteObject = scene.createObject("Sprite");
    spriteObject.transform().setPosition({10, 20, 3});
    auto sprite = Sprite::create(Texture::create(200, 100));
    sprite->pivot = {0, 0};
    auto& spriteRenderer = spriteObject.addComponent<SpriteRenderer>();
    spriteRenderer.setSprite(sprite);
    expectBox(spriteRenderer.worldBounds(), {11, 20.5f}, {1, 0.5f}, 3);
    // A quarter turn and a mirror in x: the box turns with the sprite.
    spriteObject.transform().setLocalRotation(90);
    spriteObject.transform().setLocalScale({-2, 1, 1});
    expectBox(spriteRenderer.worldBounds(), {9.5f, 18}, {0.5f, 2}, 3);

    // A unit quad scaled to 30 x 10 under a parent moved to (100, 0).
    GameObject& parent = scene.createObject("Parent");
    parent.transform().setPosition({100, 0, 0});
    GameObject& meshObject = scene.createObject("Mesh", &parent.transform());
    meshObject.transform().setLocalScale({30, 10, 1});
    const auto& mesh = meshObject.addComponent<MeshRenderer>();
    expectBox(mesh.worldBounds(), {100, 0}, {15, 5}, 0);

    // An atlas sprite 4 x 2 whose quad sits (1, 1) from its object.
    auto atlas = TextureAtlas::parse(
        R"({"name":"a","width":8,"height":8,"textures":[{"name":"t","x":0,"y":0,"w":8,"h":8}]})");
    auto material = Material::create(kSpriteShader, Texture::create(8, 8));
    GameObject& atlasObject = scene.createObject("Atlas");
    atlasObject.transform().setPosition({-5, 0, 1});
    auto& atlasSprite =
        atlasObject.addComponent<AtlasSprite>(AtlasSpriteDef{.atlas = atlas,
                                                             .material = material,
                                                             .textureName = "t",
                                                             .size = {4, 2},
                                                             .pivotOffset = {1, 1}});
    expectBox(atlasSprite.worldBounds(), {-4, 1}, {2, 1}, 1);

    // What draws nothing measures as a zero box at its object.
    atlasSprite.setTexture("missing");
    expectBox(atlasSprite.worldBounds(), {-5, 0}, {0, 0}, 1);
    spriteRenderer.setSprite(nullptr);
    expectBox(spriteRenderer.worldBounds(), {10, 20}, {0, 0}, 3);
}
