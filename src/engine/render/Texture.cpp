// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/Texture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

// Unique across all textures, so a (texture, version) pair never repeats.
std::uint64_t nextVersion() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Round(c × a / 255) for every colour channel, exactly, without a division.
std::uint32_t premultiply(const std::uint8_t* p) {
    const std::uint32_t a = p[3];
    if (a == 0) return 0;
    if (a == 255) return p[0] | (p[1] << 8) | (p[2] << 16) | (255u << 24);
    auto mul = [a](std::uint32_t c) {
        const std::uint32_t t = c * a + 128;
        return (t + (t >> 8)) >> 8;
    };
    return mul(p[0]) | (mul(p[1]) << 8) | (mul(p[2]) << 16) | (a << 24);
}

// Average of four premultiplied pixels, channel by channel, rounded: two
// channels at a time, each summed in a 16-bit lane.
std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    constexpr std::uint32_t kLanes = 0x00FF00FF, kHalf = 0x00020002;
    const std::uint32_t even =
        (((a & kLanes) + (b & kLanes) + (c & kLanes) + (d & kLanes) + kHalf) >> 2) & kLanes;
    const std::uint32_t odd = ((((a >> 8) & kLanes) + ((b >> 8) & kLanes) + ((c >> 8) & kLanes) +
                                ((d >> 8) & kLanes) + kHalf) >>
                               2) &
                              kLanes;
    return even | (odd << 8);
}

// Collects which 8 x 8 blocks of a level hold a visible texel while the level
// is written, then marks the clear ones (the block and its eight neighbours empty).
class BlockMarks {
public:
    explicit BlockMarks(TextureLevel& level)
        : level_(level),
          wide_(((level.width - 1) >> TextureLevel::kBlockShift) + 1),
          high_(((level.height - 1) >> TextureLevel::kBlockShift) + 1),
          empty_(static_cast<std::size_t>(wide_ * high_), 1) {}

    // Row y of the level is written: its visible texels mark their blocks.
    void row(int y) {
        const std::uint32_t* texels =
            level_.pixels.data() +
            static_cast<std::size_t>(y) * static_cast<std::size_t>(level_.width);
        std::uint8_t* blocks =
            empty_.data() + static_cast<std::size_t>((y >> TextureLevel::kBlockShift) * wide_);
        constexpr int kBlock = 1 << TextureLevel::kBlockShift;
        for (int x = 0; x < level_.width; x += kBlock) {
            // Whole blocks of texels at a time, a loop the compiler widens.
            std::uint32_t any = 0;
            for (int k = x; k < std::min(x + kBlock, level_.width); ++k) any |= texels[k];
            if (any) blocks[x >> TextureLevel::kBlockShift] = 0;
        }
    }

    void finish() {
        level_.blocksWide = wide_;
        level_.clearBlocks.assign(empty_.size(), 0);
        for (int by = 0; by < high_; ++by)
            for (int bx = 0; bx < wide_; ++bx) {
                bool clear = true;
                for (int ny = std::max(0, by - 1); ny <= std::min(high_ - 1, by + 1) && clear; ++ny)
                    for (int nx = std::max(0, bx - 1); nx <= std::min(wide_ - 1, bx + 1) && clear;
                         ++nx)
                        clear = empty_[static_cast<std::size_t>(ny * wide_ + nx)] != 0;
                level_.clearBlocks[static_cast<std::size_t>(by * wide_ + bx)] = clear ? 1 : 0;
            }
    }

private:
    TextureLevel& level_;
    int wide_, high_;
    std::vector<std::uint8_t> empty_;
};

TextureLevel premultiplied(const std::vector<std::uint8_t>& rgba, int width, int height) {
    TextureLevel level;
    level.width = width;
    level.height = height;
    level.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    BlockMarks marks(level);
    for (int y = 0; y < height; ++y) {
        const std::size_t first = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (std::size_t i = first; i < first + static_cast<std::size_t>(width); ++i) {
            const std::uint8_t* p = &rgba[i * 4];
            // Opaque texels (all of a photograph) stay as they are, read as one word.
            const std::uint32_t word =
                p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
            level.pixels[i] = p[3] == 255 ? word : premultiply(p);
        }
        marks.row(y);
    }
    marks.finish();
    return level;
}

// Each texel of the half-size level averages a 2 x 2 square of the source (an
// odd last column or row is left out); a source one texel wide or high
// repeats its edge.
TextureLevel halve(const TextureLevel& src) {
    TextureLevel dst;
    dst.width = std::max(1, src.width / 2);
    dst.height = std::max(1, src.height / 2);
    dst.pixels.resize(static_cast<std::size_t>(dst.width) * static_cast<std::size_t>(dst.height));
    BlockMarks marks(dst);
    for (int y = 0; y < dst.height; ++y) {
        const std::uint32_t* top =
            src.pixels.data() + static_cast<std::size_t>(std::min(2 * y, src.height - 1)) *
                                    static_cast<std::size_t>(src.width);
        const std::uint32_t* bottom =
            src.pixels.data() + static_cast<std::size_t>(std::min(2 * y + 1, src.height - 1)) *
                                    static_cast<std::size_t>(src.width);
        std::uint32_t* out =
            dst.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(dst.width);
        if (src.width == 1) {
            out[0] = average(top[0], top[0], bottom[0], bottom[0]);
        } else {
            const std::uint32_t* __restrict upper = top;
            const std::uint32_t* __restrict lower = bottom;
            std::uint32_t* __restrict texels = out;
            for (int x = 0; x < dst.width; ++x)
                texels[x] = average(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
        }
        marks.row(y);
    }
    marks.finish();
    return dst;
}

// Empties a vector and gives its memory back (assigning {} keeps the capacity).
template <class T>
void freeMemory(std::vector<T>& v) {
    std::vector<T>().swap(v);
}

// Decodes into straight-alpha RGBA; false when the bytes are no image.
bool decodeImage(std::span<const std::uint8_t> encoded, int& width, int& height,
                 std::vector<std::uint8_t>& rgba) {
    int channels = 0;
    std::uint8_t* decoded = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()),
                                                  &width, &height, &channels, 4);
    if (!decoded) return false;
    rgba.assign(decoded,
                decoded + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(decoded);
    return true;
}

}  // namespace

std::shared_ptr<Texture> Texture::create(int width, int height) {
    return std::make_shared<Texture>(width, height);
}

Texture::Texture(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0),
      version_(nextVersion()) {}

void Texture::setFilterMode(FilterMode mode) {
    if (mode == filterMode_) return;
    filterMode_ = mode;
    const bool levelsCurrent = levelsVersion_ == version_;
    version_ = nextVersion();
    if (levelsCurrent) levelsVersion_ = version_;
}

bool Texture::loadImage(std::span<const std::uint8_t> encoded) {
    if (encoded.empty() || !alive()) return false;
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    if (!decodeImage(encoded, w, h, rgba)) return false;
    width_ = w;
    height_ = h;
    pixels_ = std::move(rgba);
    encoded_.assign(encoded.begin(), encoded.end());
    version_ = nextVersion();
    return true;
}

void Texture::decode() const {
    if (!pixels_.empty() || encoded_.empty()) return;
    int w = 0, h = 0;
    // The image decoded once; should memory run out, the texture shows clear.
    if (!decodeImage(encoded_, w, h, pixels_) || w != width_ || h != height_)
        pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
}

const std::vector<std::uint8_t>& Texture::pixels() const {
    decode();
    return pixels_;
}

void Texture::setPixels(std::span<const std::uint8_t> rgba) {
    if (rgba.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4 ||
        !alive())
        return;
    pixels_.assign(rgba.begin(), rgba.end());
    freeMemory(encoded_);
    version_ = nextVersion();
}

void Texture::apply() {
    version_ = nextVersion();
    buildLevels();
}

const std::vector<TextureLevel>& Texture::levels() const {
    if (levelsVersion_ != version_ || (levels_.empty() && alive())) buildLevels();
    return levels_;
}

void Texture::buildLevels() const {
    levels_.clear();
    levelsVersion_ = version_;
    if (!alive()) return;
    decode();
    levels_.push_back(premultiplied(pixels_, width_, height_));
    // What the image gives back needs no second copy beside the levels.
    if (decodable()) freeMemory(pixels_);
    while (levels_.back().width > 1 || levels_.back().height > 1)
        levels_.push_back(halve(levels_.back()));
}

int Texture::levelCount() const {
    if (!alive()) return 0;
    // Halving (rounding down, never below 1) reaches 1 x 1 after floor(log2(longer side)) steps.
    return std::bit_width(static_cast<unsigned>(std::max(width_, height_)));
}

void Texture::releaseDecoded() const {
    if (!decodable()) return;
    freeMemory(pixels_);
    freeMemory(levels_);
}

std::size_t Texture::decodedBytes() const {
    std::size_t bytes = pixels_.capacity();
    for (const TextureLevel& l : levels_)
        bytes += l.pixels.capacity() * sizeof(std::uint32_t) + l.clearBlocks.capacity();
    return bytes;
}

int Texture::levelFor(float texelsPerPixel) const {
    const int count = levelCount();
    if (count == 0 || !(texelsPerPixel > 1.0f)) return 0;
    const int level = static_cast<int>(std::floor(std::log2(texelsPerPixel)));
    return std::clamp(level, 0, count - 1);
}

void Texture::destroy() {
    markDestroyed();
    freeMemory(encoded_);
    freeMemory(pixels_);
    freeMemory(levels_);
    version_ = nextVersion();
    levelsVersion_ = version_;
}

}  // namespace engine
