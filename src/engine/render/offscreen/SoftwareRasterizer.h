// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws screen quads into a memory image: bilinear sampling of the texture's
// pre-scaled level that suits the quad's size on screen, tinting, and
// premultiplied-alpha blending. Pure integer pixel work after a float setup
// per row, so the same input gives the same pixels on every run.
//
// draw() shares the rows among bands drawn side by side on a pool of threads
// the rasteriser keeps (stripes of 16 rows taken in turn); a pixel's value
// depends only on the quads in order, so the image is the same for any number
// of bands. Cost: one pass over the pixels each quad covers, shared among the
// bands.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/offscreen/WorkerPool.h"

namespace engine {

// A premultiplied pixel word as straight-alpha bytes.
Color32 straightAlpha(std::uint32_t premultiplied);

// Pixels [x0, x1) x [y0, y1), rows top to bottom.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

class SoftwareRasterizer {
public:
    // bands: rows are split into this many bands (0: one per core, at most 8).
    SoftwareRasterizer(int width, int height, int bands = 0);

    int width() const { return width_; }
    int height() const { return height_; }
    void resize(int width, int height);

    void clear(Color background);
    void drawQuad(const ScreenQuad& quad);
    // clear, then every quad in order.
    void draw(Color background, std::span<const ScreenQuad> quads);
    // The same within `clip` only (clipped to the picture); the pixels outside
    // keep what they had. Each pixel inside is the one a whole draw gives.
    void draw(Color background, std::span<const ScreenQuad> quads, PixelRect clip);

    // Premultiplied RGBA, one word per pixel (bytes r, g, b, a), rows top to bottom.
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    // Straight-alpha RGBA bytes, rows top to bottom.
    std::vector<std::uint8_t> toRgba() const;

private:
    static constexpr int kMaxBands = 8;
    static constexpr int kMinBandRows = 64;
    static constexpr int kStripeRows = 16;

    int bandCount() const;
    void clearRows(Color background, int first, int last, int x0, int x1);
    // The quad's pixels in rows [firstRow, lastRow) and columns [x0, x1).
    void drawQuadRows(const ScreenQuad& quad, int firstRow, int lastRow, int x0, int x1);

    int width_, height_;
    int bands_;
    std::vector<std::uint32_t> pixels_;
    std::unique_ptr<WorkerPool> workers_;  // made at the first draw with bands to share
};

}  // namespace engine
