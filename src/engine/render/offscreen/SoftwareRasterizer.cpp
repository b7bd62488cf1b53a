// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/offscreen/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <utility>

namespace engine {
namespace {

// Two 8-bit channels per 32-bit word in the lanes 0x00FF00FF: red and blue,
// or green and alpha after a shift by 8. Lane sums stay below 2^16.
constexpr std::uint32_t kLanes = 0x00FF00FF;
constexpr std::uint32_t kHalf = 0x00800080;

// Premultiplied src over dst: src + dst * (255 - src alpha) / 255.
std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (src == 0) return dst;
    const std::uint32_t inv = 255 - sa;
    // Division by 255 with rounding, done by shifts: for dst 200 and inv 127, 25400 + 128 = 25528,
    // plus its high byte 99 is 25627, and the shift gives 100 (exactly 99.6).
    std::uint32_t rb = (dst & kLanes) * inv + kHalf;
    rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
    std::uint32_t ag = ((dst >> 8) & kLanes) * inv + kHalf;
    ag = ((ag + ((ag >> 8) & kLanes)) >> 8) & kLanes;
    // The plain sum needs src channels no larger than src alpha: the scaled dst is then at most
    // 255 minus alpha, and no channel carries into the next.
    return src + (rb | (ag << 8));
}

// Channel-wise product with a premultiplied tint of 0..256 per channel.
struct Tint {
    std::uint32_t r, g, b, a;
    bool identity() const { return r == 256 && g == 256 && b == 256 && a == 256; }
    // Full strength is 256, not 255, so that the shift leaves a channel unchanged: (255 * 256 +
    // 128) >> 8 = 255.
    std::uint32_t apply(std::uint32_t c) const {
        return (((c & 255) * r + 128) >> 8) | (((((c >> 8) & 255) * g + 128) >> 8) << 8) |
               (((((c >> 16) & 255) * b + 128) >> 8) << 16) | ((((c >> 24) * a + 128) >> 8) << 24);
    }
    std::uint32_t solid() const {
        auto byte = [](std::uint32_t v) {
            return std::min<std::uint32_t>(255, (v * 255 + 128) >> 8);
        };
        return byte(r) | (byte(g) << 8) | (byte(b) << 16) | (byte(a) << 24);
    }
};

// The channels of two pixels, one 16-bit lane each: a's bytes in lanes 0-3,
// b's in 4-7. Every sum below stays under 2^16, so the lanes give exactly the
// values of the packed words' arithmetic, four channels at once.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using LaneBytes = std::uint8_t __attribute__((vector_size(8)));

Lanes widen(std::uint32_t a, std::uint32_t b) {
    const std::uint64_t both = a | (std::uint64_t{b} << 32);
    LaneBytes bytes;
    std::memcpy(&bytes, &both, sizeof bytes);
    return __builtin_convertvector(bytes, Lanes);
}

// Lanes 0-3 as a pixel word.
std::uint32_t narrow(Lanes v) {
    const LaneBytes bytes = __builtin_convertvector(v, LaneBytes);
    std::uint32_t word;
    std::memcpy(&word, &bytes, sizeof word);
    return word;
}

// The texel between four neighbours at weights (ax, ay) of 0..255, in lanes
// 0-3: a + (b - a) * f / 256 on every channel (rounded), along x, then along y.
Lanes bilinear(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01, std::uint32_t p11,
               std::uint16_t ax, std::uint16_t ay) {
    const auto gx = static_cast<std::uint16_t>(256 - ax), gy = static_cast<std::uint16_t>(256 - ay);
    const Lanes rows = (widen(p00, p01) * gx + widen(p10, p11) * ax + 128) >> 8;
    const Lanes weighted = rows * Lanes{gy, gy, gy, gy, ay, ay, ay, ay};
    return (weighted + __builtin_shufflevector(weighted, weighted, 4, 5, 6, 7, 0, 1, 2, 3) + 128) >>
           8;
}

// over(src, dst) for a src that is neither clear nor opaque, on lanes.
std::uint32_t overTranslucent(std::uint32_t src, std::uint32_t dst) {
    const auto inv = static_cast<std::uint16_t>(255 - (src >> 24));
    const Lanes t = widen(dst, 0) * inv + 128;
    return src + narrow((t + (t >> 8)) >> 8);
}

// Colour is multiplied by the clamped alpha before scaling, so white at alpha 0.5 becomes 128 in
// all four fields.
Tint premultipliedTint(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    auto q = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256));
    };
    return {q(c.r * a), q(c.g * a), q(c.b * a), q(a)};
}

// One row of a textured quad. Texel coordinates (fx, fy) are 16.16 fixed point
// with texel centres at whole numbers; blocks of clear texels are skipped. A
// row that keeps its texel row (kLevelRow: no step in y, as on every quad
// upright on the screen) finds its rows and their weight once.
template <bool kNearest, bool kPlainTexels, bool kLevelRow>
void texturedSpan(std::uint32_t* dst, int i0, int i1, std::int32_t fx, std::int32_t fy,
                  std::int32_t stepX, std::int32_t stepY, const TextureLevel& l, Tint tint) {
    const int maxX = l.width - 1, maxY = l.height - 1;
    const std::uint32_t* texels = l.pixels.data();
    const auto stride = static_cast<std::size_t>(l.width);
    auto rowsAt = [&](std::int32_t y, int& cy, const std::uint32_t*& row0,
                      const std::uint32_t*& row1, std::uint32_t& ay) {
        const int y0 = kNearest ? (y + 0x8000) >> 16 : y >> 16;
        cy = std::clamp(y0, 0, maxY);
        row0 = texels + static_cast<std::size_t>(cy) * stride;
        row1 = texels + static_cast<std::size_t>(std::clamp(y0 + 1, 0, maxY)) * stride;
        ay = static_cast<std::uint32_t>(y >> 8) & 255;
    };
    int cy = 0;
    const std::uint32_t *row0 = nullptr, *row1 = nullptr;
    std::uint32_t ay = 0;
    if (kLevelRow) rowsAt(fy, cy, row0, row1, ay);
    const auto lane = [](std::uint32_t v) { return static_cast<std::uint16_t>(v); };
    const Lanes tintLanes{lane(tint.r), lane(tint.g), lane(tint.b), lane(tint.a),
                          lane(tint.r), lane(tint.g), lane(tint.b), lane(tint.a)};
    for (int i = i0; i < i1; ++i, fx += stepX, fy += stepY) {
        if (!kLevelRow) rowsAt(fy, cy, row0, row1, ay);
        const int x0 = kNearest ? (fx + 0x8000) >> 16 : fx >> 16;
        const int cx = std::clamp(x0, 0, maxX);
        if (l.clearAround(cx, cy)) continue;
        std::uint32_t texel;
        if (kNearest) {
            texel = row0[cx];
        } else {
            const int cx1 = std::clamp(x0 + 1, 0, maxX);
            const std::uint32_t p00 = row0[cx], p10 = row0[cx1], p01 = row1[cx], p11 = row1[cx1];
            if ((p00 | p10 | p01 | p11) == 0) continue;
            const auto ax = static_cast<std::uint16_t>((fx >> 8) & 255);
            const Lanes sampled = bilinear(p00, p10, p01, p11, ax, static_cast<std::uint16_t>(ay));
            texel = narrow(sampled);
            if (texel == 0) continue;
            if (!kPlainTexels) texel = narrow((sampled * tintLanes + 128) >> 8);
            const std::uint32_t sa = texel >> 24;
            if (sa == 255)
                dst[i] = texel;
            else if (texel != 0)
                dst[i] = overTranslucent(texel, dst[i]);
            continue;
        }
        if (texel == 0) continue;
        if (!kPlainTexels) texel = tint.apply(texel);
        dst[i] = over(texel, dst[i]);
    }
}

// A bilinear row that falls on whole texels, one texel a pixel (a picture
// drawn at its own size): the weights are all 0, so each pixel is its texel,
// as texturedSpan would find it.
template <bool kPlainTexels>
void wholeTexelSpan(std::uint32_t* dst, int i0, int i1, std::int32_t fx, std::int32_t fy,
                    const TextureLevel& l, Tint tint) {
    const int maxX = l.width - 1;
    const int cy = std::clamp(fy >> 16, 0, l.height - 1);
    const std::uint32_t* row = l.pixels.data() + static_cast<std::size_t>(cy) * l.width;
    for (int i = i0; i < i1; ++i, fx += 0x10000) {
        const int cx = std::clamp(fx >> 16, 0, maxX);
        if (l.clearAround(cx, cy)) continue;
        std::uint32_t texel = row[cx];
        if (texel == 0) continue;
        if (!kPlainTexels) texel = tint.apply(texel);
        dst[i] = over(texel, dst[i]);
    }
}

// The span drawn by the texturedSpan that suits the quad's sampling.
template <bool kNearest>
void sampledSpan(std::uint32_t* dst, int i0, int i1, std::int32_t fx, std::int32_t fy,
                 std::int32_t stepX, std::int32_t stepY, const TextureLevel& l, Tint tint,
                 bool plainTexels) {
    if (!kNearest && stepY == 0 && stepX == 0x10000 && (fx & 0xFF00) == 0 && (fy & 0xFF00) == 0)
        plainTexels ? wholeTexelSpan<true>(dst, i0, i1, fx, fy, l, tint)
                    : wholeTexelSpan<false>(dst, i0, i1, fx, fy, l, tint);
    else if (stepY == 0)
        plainTexels ? texturedSpan<kNearest, true, true>(dst, i0, i1, fx, fy, stepX, 0, l, tint)
                    : texturedSpan<kNearest, false, true>(dst, i0, i1, fx, fy, stepX, 0, l, tint);
    else
        plainTexels
            ? texturedSpan<kNearest, true, false>(dst, i0, i1, fx, fy, stepX, stepY, l, tint)
            : texturedSpan<kNearest, false, false>(dst, i0, i1, fx, fy, stepX, stepY, l, tint);
}

// The result must fit 16.16, so texel coordinates have to stay within -32768 and just under 32768.
std::int32_t fixed(float v) {
    return static_cast<std::int32_t>(std::lround(v * 65536.0f));
}

}  // namespace

SoftwareRasterizer::SoftwareRasterizer(int width, int height, int bands)
    : width_(0), height_(0), bands_(bands) {
    resize(width, height);
}

// Sizes below 1 become 1, so the buffer has at least one pixel. The old picture is dropped and the
// new one starts fully transparent.
void SoftwareRasterizer::resize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
}

void SoftwareRasterizer::clear(Color background) {
    clearRows(background, 0, height_, 0, width_);
}

void SoftwareRasterizer::clearRows(Color background, int first, int last, int x0, int x1) {
    const std::uint32_t solid = premultipliedTint(background).solid();
    if (x0 == 0 && x1 == width_) {
        const auto begin = pixels_.begin() + static_cast<std::ptrdiff_t>(first) * width_;
        const auto end = pixels_.begin() + static_cast<std::ptrdiff_t>(last) * width_;
        std::fill(begin, end, solid);
        return;
    }
    for (int y = first; y < last; ++y) {
        const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        std::fill(row + x0, row + x1, solid);
    }
}

int SoftwareRasterizer::bandCount() const {
    // A requested count is limited by the height alone. Otherwise 300 rows on 16 cores give min(8,
    // 300 / 64) = 4 bands, and fewer than 128 rows give one.
    if (bands_ > 0) return std::min(bands_, height_);
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(std::min(cores, kMaxBands), 1, std::max(1, height_ / kMinBandRows));
}

void SoftwareRasterizer::draw(Color background, std::span<const ScreenQuad> quads) {
    draw(background, quads, {0, 0, width_, height_});
}

void SoftwareRasterizer::draw(Color background, std::span<const ScreenQuad> quads, PixelRect clip) {
    clip = {std::max(clip.x0, 0), std::max(clip.y0, 0), std::min(clip.x1, width_),
            std::min(clip.y1, height_)};
    if (clip.empty()) return;
    // Levels are made on first use: make them here, before the bands read them side by side.
    for (const ScreenQuad& q : quads)
        if (q.texture && q.texture->alive()) q.texture->levels();
    // Bands take stripes of rows in turn, so that a figure in one part of the
    // picture does not leave the other bands idle.
    const int bands = bandCount();
    auto drawBand = [&](int band) {
        for (int top = band * kStripeRows; top < height_; top += bands * kStripeRows) {
            const int first = std::max(top, clip.y0);
            const int last = std::min({height_, top + kStripeRows, clip.y1});
            if (first >= last) continue;
            clearRows(background, first, last, clip.x0, clip.x1);
            for (const ScreenQuad& q : quads) drawQuadRows(q, first, last, clip.x0, clip.x1);
        }
    };
    if (bands == 1) {
        drawBand(0);
        return;
    }
    if (!workers_ || workers_->helpers() < bands - 1)
        workers_ = std::make_unique<WorkerPool>(bands - 1);
    workers_->run(bands, drawBand);
}

void SoftwareRasterizer::drawQuad(const ScreenQuad& q) {
    drawQuadRows(q, 0, height_, 0, width_);
}

void SoftwareRasterizer::drawQuadRows(const ScreenQuad& q, int firstRow, int lastRow, int x0,
                                      int x1) {
    const Vec2 p0 = q.corners[0];
    // Most stripes of the picture miss most quads: leave before setting one up.
    float minY = p0.y, maxY = p0.y;
    for (Vec2 c : q.corners) minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    const int rowBegin = std::max(firstRow, static_cast<int>(std::ceil(minY - 0.5f)));
    const int rowEnd = std::min(lastRow, static_cast<int>(std::ceil(maxY - 0.5f)));
    if (rowBegin >= rowEnd) return;
    const Vec2 e1 = q.corners[1] - p0, e2 = q.corners[3] - p0;
    const float det = cross(e1, e2);
    if (std::abs(det) < 1e-6f) return;
    const Tint tint = premultipliedTint(q.color);
    if (tint.a == 0) return;

    const TextureLevel* level = nullptr;
    bool nearest = false;
    if (q.texture) {
        if (!q.texture->alive()) return;
        const auto& levels = q.texture->levels();
        if (levels.empty()) return;
        level = &levels[static_cast<std::size_t>(q.texture->levelFor(q.texelsPerPixel))];
        nearest = q.texture->filterMode() == FilterMode::Point;
    }
    const std::uint32_t solid = tint.solid();
    const bool plainTexels = tint.identity();

    // Screen point -> texel of the level, an affine map fixed by three corners.
    const float lw = level ? static_cast<float>(level->width) : 1;
    const float lh = level ? static_cast<float>(level->height) : 1;
    const Vec2 du = q.uv[1] - q.uv[0], dv = q.uv[3] - q.uv[0];
    const float dsdx = e2.y / det, dsdy = -e2.x / det, dtdx = -e1.y / det, dtdy = e1.x / det;
    const float dXdx = (dsdx * du.x + dtdx * dv.x) * lw, dXdy = (dsdy * du.x + dtdy * dv.x) * lw;
    const float dYdx = (dsdx * du.y + dtdx * dv.y) * lh, dYdy = (dsdy * du.y + dtdy * dv.y) * lh;
    const float X0 = q.uv[0].x * lw - 0.5f, Y0 = q.uv[0].y * lh - 0.5f;
    const std::int32_t stepX = fixed(dXdx), stepY = fixed(dYdx);

    for (int j = rowBegin; j < rowEnd; ++j) {
        // Pixel centres inside the quad on this row: [xl, xr).
        const float yc = static_cast<float>(j) + 0.5f;
        float xl = 0, xr = 0;
        bool crossed = false;
        for (std::size_t k = 0; k < 4; ++k) {
            // Endpoints in a fixed order, so an edge shared by two quads gives both the same x.
            Vec2 a = q.corners[k], b = q.corners[(k + 1) % 4];
            if (a.y > b.y || (a.y == b.y && a.x > b.x)) std::swap(a, b);
            if (a.y <= yc && yc < b.y) {
                const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
                xl = crossed ? std::min(xl, x) : x;
                xr = crossed ? std::max(xr, x) : x;
                crossed = true;
            }
        }
        if (!crossed) continue;
        // The span's start as a whole picture's row has it, then moved into the
        // clip by whole steps, so that a clipped pixel is the one a whole draw gives.
        const int start = std::max(0, static_cast<int>(std::ceil(xl - 0.5f)));
        const int i0 = std::max(start, x0);
        const int i1 = std::min(x1, static_cast<int>(std::ceil(xr - 0.5f)));
        if (i0 >= i1) continue;
        std::uint32_t* dst =
            pixels_.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(width_);

        if (!level) {
            for (int i = i0; i < i1; ++i) dst[i] = over(solid, dst[i]);
            continue;
        }
        const float xc = static_cast<float>(start) + 0.5f;
        const auto skipped = static_cast<std::int32_t>(i0 - start);
        const std::int32_t fx = fixed(X0 + (xc - p0.x) * dXdx + (yc - p0.y) * dXdy) +
                                static_cast<std::int32_t>(static_cast<std::uint32_t>(stepX) *
                                                          static_cast<std::uint32_t>(skipped));
        const std::int32_t fy = fixed(Y0 + (xc - p0.x) * dYdx + (yc - p0.y) * dYdy) +
                                static_cast<std::int32_t>(static_cast<std::uint32_t>(stepY) *
                                                          static_cast<std::uint32_t>(skipped));
        if (nearest)
            sampledSpan<true>(dst, i0, i1, fx, fy, stepX, stepY, *level, tint, plainTexels);
        else
            sampledSpan<false>(dst, i0, i1, fx, fy, stepX, stepY, *level, tint, plainTexels);
    }
}

Color32 straightAlpha(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    // Undoes the premultiplication with rounding: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    // Alpha 0 holds no colour to recover and gives black.
    auto straight = [a](std::uint32_t v) {
        return static_cast<std::uint8_t>(
            a == 0 ? 0 : std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
    };
    return {straight(p & 255), straight((p >> 8) & 255), straight((p >> 16) & 255),
            static_cast<std::uint8_t>(a)};
}

std::vector<std::uint8_t> SoftwareRasterizer::toRgba() const {
    std::vector<std::uint8_t> out(pixels_.size() * 4);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Color32 c = straightAlpha(pixels_[i]);
        out[i * 4] = c.r;
        out[i * 4 + 1] = c.g;
        out[i * 4 + 2] = c.b;
        out[i * 4 + 3] = c.a;
    }
    return out;
}

}  // namespace engine
