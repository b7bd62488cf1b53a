#include "engine/render/Texture.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Unique across all textures, so a (texture, version) pair never repeats.
std::uint64_t nextVersion() {
    static std::uint64_t counter = 0;
    return ++counter;
}

std::uint32_t premultiply(const std::uint8_t* p) {
    const std::uint32_t a = p[3];
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return mul(p[0]) | (mul(p[1]) << 8) | (mul(p[2]) << 16) | (a << 24);
}

// Average of four premultiplied pixels, channel by channel, rounded.
std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t sum = ((a >> shift) & 255) + ((b >> shift) & 255) +
                                  ((c >> shift) & 255) + ((d >> shift) & 255);
        out |= ((sum + 2) / 4) << shift;
    }
    return out;
}

void markClearBlocks(TextureLevel& l) {
    const int shift = TextureLevel::kBlockShift;
    const int bw = ((l.width - 1) >> shift) + 1, bh = ((l.height - 1) >> shift) + 1;
    std::vector<std::uint8_t> empty(static_cast<std::size_t>(bw * bh), 1);
    for (int y = 0; y < l.height; ++y)
        for (int x = 0; x < l.width; ++x)
            if (l.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(l.width) +
                         static_cast<std::size_t>(x)])
                empty[static_cast<std::size_t>((y >> shift) * bw + (x >> shift))] = 0;
    l.blocksWide = bw;
    l.clearBlocks.assign(empty.size(), 0);
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            bool clear = true;
            for (int dy = -1; dy <= 1 && clear; ++dy)
                for (int dx = -1; dx <= 1 && clear; ++dx) {
                    const int nx = bx + dx, ny = by + dy;
                    if (nx >= 0 && ny >= 0 && nx < bw && ny < bh)
                        clear = empty[static_cast<std::size_t>(ny * bw + nx)] != 0;
                }
            l.clearBlocks[static_cast<std::size_t>(by * bw + bx)] = clear ? 1 : 0;
        }
}

TextureLevel halve(const TextureLevel& src) {
    TextureLevel dst;
    dst.width = std::max(1, src.width / 2);
    dst.height = std::max(1, src.height / 2);
    dst.pixels.resize(static_cast<std::size_t>(dst.width) * static_cast<std::size_t>(dst.height));
    auto at = [&src](int x, int y) {
        x = std::min(x, src.width - 1);
        y = std::min(y, src.height - 1);
        return src.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(src.width) +
                          static_cast<std::size_t>(x)];
    };
    for (int y = 0; y < dst.height; ++y)
        for (int x = 0; x < dst.width; ++x)
            dst.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(dst.width) +
                       static_cast<std::size_t>(x)] =
                average(at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                        at(2 * x + 1, 2 * y + 1));
    return dst;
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

bool Texture::loadImage(std::span<const std::uint8_t> encoded) {
    if (encoded.empty() || !alive()) return false;
    int w = 0, h = 0, channels = 0;
    std::uint8_t* decoded = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()),
                                                  &w, &h, &channels, 4);
    if (!decoded) return false;
    width_ = w;
    height_ = h;
    pixels_.assign(decoded,
                   decoded + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(decoded);
    version_ = nextVersion();
    return true;
}

void Texture::setPixels(std::span<const std::uint8_t> rgba) {
    if (rgba.size() != pixels_.size() || !alive()) return;
    std::memcpy(pixels_.data(), rgba.data(), rgba.size());
    version_ = nextVersion();
}

void Texture::apply() {
    version_ = nextVersion();
    buildLevels();
}

const std::vector<TextureLevel>& Texture::levels() const {
    if (levelsVersion_ != version_) buildLevels();
    return levels_;
}

void Texture::buildLevels() const {
    levels_.clear();
    levelsVersion_ = version_;
    if (!alive()) return;
    TextureLevel base;
    base.width = width_;
    base.height = height_;
    base.pixels.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (std::size_t i = 0; i < base.pixels.size(); ++i)
        base.pixels[i] = premultiply(&pixels_[i * 4]);
    levels_.push_back(std::move(base));
    while (levels_.back().width > 1 || levels_.back().height > 1)
        levels_.push_back(halve(levels_.back()));
    for (TextureLevel& l : levels_) markClearBlocks(l);
}

int Texture::levelFor(float texelsPerPixel) const {
    const int count = static_cast<int>(levels().size());
    if (count == 0 || !(texelsPerPixel > 1.0f)) return 0;
    const int level = static_cast<int>(std::floor(std::log2(texelsPerPixel)));
    return std::clamp(level, 0, count - 1);
}

void Texture::destroy() {
    markDestroyed();
    pixels_ = {};
    levels_ = {};
    version_ = nextVersion();
    levelsVersion_ = version_;
}

}  // namespace engine
