// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/offscreen/SoftwareRasterizer.h"

using namespace engine;

namespace {

// Draws quads straight into a small software rasterizer and checks coverage, blending, texture
// filtering and the splitting of the work into bands. The helpers build an axis-aligned quad, read
// a pixel back with straight alpha and fill a texture from a function of x and y. Quads are given
// in pixels, and each must carry a texelsPerPixel that fits its drawn size. Most checks compare
// pixels with values worked out by hand; the last compares whole pictures with each other.
ScreenQuad rect(float x0, float y0, float x1, float y1, Color c, const Texture* t = nullptr) {
    ScreenQuad q;
    q.corners = {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
    q.uv = {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    q.color = c;
    q.texture = t;
    // Taken from the width alone, so it fits quads that shrink or enlarge the texture evenly: 256
    // texels across 16 pixels give 16.
    if (t) q.texelsPerPixel = static_cast<float>(t->width()) / (x1 - x0);
    return q;
}

// The rasterizer stores premultiplied pixels row by row; this turns one back into straight alpha,
// so expected colours can be written plainly. x and y must lie inside the picture.
Color32 at(const SoftwareRasterizer& r, int x, int y) {
    return straightAlpha(r.pixels()[static_cast<std::size_t>(y * r.width() + x)]);
}

std::shared_ptr<Texture> textureOf(int w, int h, auto colour) {
    auto t = Texture::create(w, h);
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 c = colour(x, y);
            std::uint8_t* p = &px[static_cast<std::size_t>((y * w + x) * 4)];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    t->setPixels(px);
    return t;
}

}  // namespace

TEST(SoftwareRasterizer, CoversExactlyThePixelCentresInsideAndBlendsPremultiplied) {
    SoftwareRasterizer r(8, 8);
    r.clear({0, 0, 1, 1});
    r.drawQuad(rect(2, 2, 6, 5, {1, 0, 0, 0.5f}));
    int covered = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (at(r, x, y).r > 0) ++covered;
    // A pixel belongs to the quad when its centre does: 2.5 to 5.5 across and 2.5 to 4.5 down.
    // Column 6 has its centre at 6.5 and stays background.
    EXPECT_EQ(covered, 4 * 3);
    const Color32 mixed = at(r, 2, 2);
    EXPECT_NEAR(mixed.r, 128, 1);
    EXPECT_EQ(mixed.g, 0);
    EXPECT_NEAR(mixed.b, 127, 1);
    EXPECT_EQ(mixed.a, 255);
    EXPECT_EQ(at(r, 6, 2), (Color32{0, 0, 255, 255}));
}

TEST(SoftwareRasterizer, NeighbouringQuadsNeitherOverlapNorLeaveGaps) {
    // Two half-transparent rotated quads sharing an edge: every pixel on either side
    // is blended once, so the colour is the same across the seam.
    SoftwareRasterizer r(40, 40);
    r.clear(Color::black());
    auto q1 = rect(0, 0, 1, 1, {1, 1, 1, 0.5f});
    q1.corners = {Vec2{5.3f, 4.1f}, Vec2{20.7f, 9.9f}, Vec2{15.2f, 30.6f}, Vec2{-0.2f, 24.8f}};
    auto q2 = q1;
    // Corners 0 and 3 repeat corners 1 and 2 of the first quad exactly, so the two share that
    // edge. Half white over black gives 128; a pixel blended twice would show about 191 and one
    // left out 0.
    q2.corners = {Vec2{20.7f, 9.9f}, Vec2{36.1f, 15.7f}, Vec2{30.6f, 36.4f}, Vec2{15.2f, 30.6f}};
    r.drawQuad(q1);
    r.drawQuad(q2);
    // Pixels well inside the union of both quads (a parallelogram a-b-c-d).
    const Vec2 a{5.3f, 4.1f}, b{36.1f, 15.7f}, c{30.6f, 36.4f}, d{-0.2f, 24.8f};
    auto inside = [&](Vec2 p) {
        const Vec2 e[4][2] = {{a, b}, {b, c}, {c, d}, {d, a}};
        for (const auto& edge : e) {
            const Vec2 dir = edge[1] - edge[0];
            // The cross product divided by the edge length is the distance from the edge. Pixels
            // less than 1 from an outer edge are left out, while those along the shared edge are
            // kept.
            if (cross(dir, p - edge[0]) / dir.magnitude() < 1.0f) return false;
        }
        return true;
    };
    int checked = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (inside({x + 0.5f, y + 0.5f})) {
                ++checked;
                EXPECT_NEAR(at(r, x, y).r, 128, 1) << x << "," << y;
            }
    // Guards against a loop that checks next to nothing; the parallelogram covers about 701 pixels
    // before its rim is taken off.
    EXPECT_GT(checked, 300);
}

TEST(SoftwareRasterizer, MagnifiedTexturesAreSmoothGradients) {
    const auto t = textureOf(2, 1, [](int x, int) {
        return x == 0 ? Color32{0, 0, 0, 255} : Color32{255, 255, 255, 255};
    });
    SoftwareRasterizer r(100, 1);
    r.drawQuad(rect(0, 0, 100, 1, Color::white(), t.get()));
    int distinct = 0;
    std::uint8_t prev = at(r, 0, 0).r;
    for (int x = 1; x < 100; ++x) {
        const std::uint8_t v = at(r, x, 0).r;
        EXPECT_GE(v, prev);
        if (v != prev) ++distinct;
        prev = v;
    }
    // The two texel centres fall at x = 25 and x = 75, so the ramp is about 50 pixels long and
    // rises by about 5 per pixel. Outside it the end colours hold.
    EXPECT_GT(distinct, 40);
    EXPECT_EQ(at(r, 0, 0).r, 0);
    EXPECT_EQ(at(r, 99, 0).r, 255);
}

TEST(SoftwareRasterizer, MinifiedTexturesUseAPreScaledLevelWithoutAliasing) {
    // A one-pixel checkerboard drawn 16 times smaller averages to grey everywhere.
    const auto t = textureOf(256, 256, [](int x, int y) {
        return (x + y) % 2 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 255};
    });
    // Each pixel stands for 16 x 16 texels, half of them white. Picking single texels would give 0
    // or 255 instead of the mean of 127.5.
    SoftwareRasterizer r(16, 16);
    r.drawQuad(rect(0, 0, 16, 16, Color::white(), t.get()));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) EXPECT_NEAR(at(r, x, y).r, 128, 3);
}

TEST(SoftwareRasterizer, TransparentEdgesOfTexturesStayFreeOfDarkFringes) {
    // Opaque white on transparent black: minified, the edge pixels fade in alpha only.
    const auto t = textureOf(64, 64, [](int x, int) {
        // The transparent half is black on purpose. Averaging colour apart from alpha would turn a
        // half and half mix grey; averaged premultiplied, it is (128, 128, 128, 128), which is
        // still white at half alpha.
        return x < 32 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 0};
    });
    SoftwareRasterizer r(8, 8);
    r.clear({1, 1, 1, 0});
    r.drawQuad(rect(0, 0, 8, 8, {1, 0.5f, 0.5f, 1}, t.get()));
    for (int x = 0; x < 8; ++x) {
        const Color32 c = at(r, x, 4);
        if (c.a > 0 && c.a < 255) {
            EXPECT_EQ(c.r, 255);
        }
    }
    // Deep in the opaque half only the tint acts: 255 * 0.5 rounds to 128.
    EXPECT_EQ(at(r, 1, 4), (Color32{255, 128, 128, 255}));
}

TEST(SoftwareRasterizer, AnyNumberOfBandsGivesTheSameImage) {
    const auto t = textureOf(64, 64, [](int x, int y) {
        return Color32{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 90,
                       static_cast<std::uint8_t>((x + y) % 3 ? 255 : 60)};
    });
    std::vector<ScreenQuad> quads;
    for (int i = 0; i < 6; ++i) {
        auto q = rect(0, 0, 1, 1, {1, 0.6f, 0.3f, 0.8f}, t.get());
        // The centres step 45 rows down while each quad is 110 tall before rotation, so neighbours
        // overlap and cross band borders. As they are partly transparent, a change in painting
        // order would show.
        const float cx = 20.0f + 12.0f * static_cast<float>(i),
                    cy = 30.0f + 45.0f * static_cast<float>(i);
        const Vec2 ax = rotate({40, 0}, 17.0f * static_cast<float>(i)),
                   ay = rotate({0, 55}, 17.0f * static_cast<float>(i));
        q.corners = {Vec2{cx, cy} - ax - ay, Vec2{cx, cy} + ax - ay, Vec2{cx, cy} + ax + ay,
                     Vec2{cx, cy} - ax + ay};
        // Replaces the value rect worked out for its 1-pixel square: the real quad is 2 * 40 = 80
        // pixels wide for 64 texels.
        q.texelsPerPixel = 64.0f / 80.0f;
        quads.push_back(q);
    }
    SoftwareRasterizer one(100, 300, 1), five(100, 300, 5);
    one.draw({0.2f, 0.3f, 0.4f, 1}, quads);
    five.draw({0.2f, 0.3f, 0.4f, 1}, quads);
    EXPECT_EQ(one.pixels(), five.pixels());

    // A draw within a clip gives the whole draw's pixels inside it and leaves
    // the others as they were (here: another background).
    for (const PixelRect clip : {PixelRect{13, 27, 71, 190}, PixelRect{-5, 100, 40, 400},
                                 PixelRect{99, 0, 100, 300}, PixelRect{50, 50, 50, 80}}) {
        SCOPED_TRACE(std::to_string(clip.x0) + "," + std::to_string(clip.y0));
        SoftwareRasterizer part(100, 300, 3);
        // A background unlike that of the clipped draw, so a pixel written outside the clip is
        // noticed.
        part.draw({0.9f, 0.1f, 0.1f, 1}, {});
        const std::vector<std::uint32_t> before = part.pixels();
        part.draw({0.2f, 0.3f, 0.4f, 1}, quads, clip);
        int differences = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 100; ++x) {
                const auto i = static_cast<std::size_t>(y * 100 + x);
                // The clip is half-open, with x1 and y1 outside it. The second one reaches past
                // the picture and the last has no width, so that draw must change nothing.
                const bool inside = x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1;
                differences += part.pixels()[i] != (inside ? one.pixels()[i] : before[i]);
            }
        EXPECT_EQ(differences, 0);
    }
}
