// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 2D texture: RGBA8 pixels (straight alpha, rows top to bottom), a name and
// a filter mode. Textures are shared between materials; destroy() releases the
// pixels at once and every holder then sees a dead texture (alive() false).
//
// For drawing, a texture keeps a chain of pre-scaled levels in premultiplied
// alpha (level 0 full size, each next level half as wide and high, down to
// 1 x 1). The chain is rebuilt by apply() and made on first use otherwise.
//
// A texture decoded from an image keeps the encoded image: its pixels and
// levels are then copies that can be let go (releaseDecoded(), as a window
// does once the graphics card holds the levels) and are decoded again when
// next asked for. Its pixels go as soon as the levels are built, since drawing
// reads only those.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

// One pre-scaled level: premultiplied RGBA, one 32-bit word per pixel with the
// bytes r, g, b, a in memory order.
struct TextureLevel {
    static constexpr int kBlockShift = 3;  // blocks of 8 x 8 texels

    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    // One flag per block: set when the block and its eight neighbours are fully
    // transparent, so a sampler whose footprint starts in it can skip the texels.
    std::vector<std::uint8_t> clearBlocks;
    int blocksWide = 0;

    // (x, y) within the level.
    bool clearAround(int x, int y) const {
        return clearBlocks[static_cast<std::size_t>((y >> kBlockShift) * blocksWide +
                                                    (x >> kBlockShift))] != 0;
    }
};

class Texture : public Object {
public:
    // A texture of width x height transparent black pixels (sizes below 1 become 1).
    static std::shared_ptr<Texture> create(int width, int height);
    Texture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode() const { return filterMode_; }
    // A new mode is a new version (backends set their sampling at upload); the
    // levels stay.
    void setFilterMode(FilterMode mode);

    // Decodes an encoded image (PNG, JPEG, BMP, TGA …) and keeps a copy of it;
    // the texture takes the image's size. False, with the texture unchanged,
    // when the bytes do not decode.
    bool loadImage(std::span<const std::uint8_t> encoded);
    // Straight-alpha RGBA bytes, width x height x 4, rows top to bottom. Cost:
    // a decode when they were let go.
    const std::vector<std::uint8_t>& pixels() const;
    // Replaces every pixel; `rgba` must hold width x height x 4 bytes. The
    // texture no longer counts as decoded from its image.
    void setPixels(std::span<const std::uint8_t> rgba);
    // Rebuilds the pre-scaled levels from the pixels (after changing them).
    void apply();

    // Changes with every new content or filter mode; drawing backends re-upload
    // on a change.
    std::uint64_t version() const { return version_; }
    // Cost: a decode and the building of the chain when they were let go.
    const std::vector<TextureLevel>& levels() const;
    // Levels in the chain (0 once destroyed), known without building it.
    int levelCount() const;
    // The level to sample when `texelsPerPixel` texels of level 0 fall on one
    // screen pixel: the largest level that is still at least as fine as the screen.
    int levelFor(float texelsPerPixel) const;

    // True when the pixels and levels can be decoded again from the image.
    bool decodable() const { return !encoded_.empty(); }
    // Lets go of the decoded pixels and levels of a decodable texture (no
    // effect on others); the version stays, so uploaded copies stay valid.
    void releaseDecoded() const;
    // Bytes held in decoded pixels and levels now (the encoded image not counted).
    std::size_t decodedBytes() const;

    // Frees the pixels; the texture counts as destroyed from now on.
    void destroy();

private:
    void buildLevels() const;
    // Decodes the kept image into pixels_ when they were let go.
    void decode() const;

    int width_;
    int height_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    std::vector<std::uint8_t> encoded_;  // empty: not decoded from an image
    // Caches of a decodable texture, the content itself of any other.
    mutable std::vector<std::uint8_t> pixels_;
    std::uint64_t version_;
    mutable std::vector<TextureLevel> levels_;
    mutable std::uint64_t levelsVersion_ = 0;
};

}  // namespace engine
