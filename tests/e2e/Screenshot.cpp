// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/Screenshot.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Compares screenshots by colour, with a tolerance for small differences. A pixel belongs to the
// figure when it is further from the background than that tolerance; from this follow the figure's
// size and centre, and how much of it differs between two pictures.
constexpr int kCornerInset = 4;

}  // namespace

// The largest difference of a single channel: (10, 20, 30) and (12, 15, 30) are 5 apart.
int colourDistance(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Screenshot::Screenshot(int width, int height, std::vector<Rgb> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

std::vector<Rgb> Screenshot::corners() const {
    // Both sides need at least 5 pixels, or r or b falls below 0.
    const int l = kCornerInset, t = kCornerInset, r = width_ - 1 - kCornerInset,
              b = height_ - 1 - kCornerInset;
    return {at(l, t), at(r, t), at(l, b), at(r, b)};
}

Screenshot::Region Screenshot::foreground(Rgb background, int tolerance) const {
    Region region;
    long sumX = 0, sumY = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (colourDistance(at(x, y), background) <= tolerance) continue;
            ++region.count;
            sumX += x;
            sumY += y;
        }
    }
    // Without any figure pixel there is no centre, and the division below would be by zero.
    if (region.count == 0) return Region{};
    region.centreX = static_cast<int>(sumX / region.count);
    region.centreY = static_cast<int>(sumY / region.count);
    return region;
}

long Screenshot::changedFigurePixels(Rgb background, const Screenshot& other, Rgb otherBackground,
                                     int shiftX, int shiftY, int tolerance) const {
    long count = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // The pixel at (x, y) is compared with the one at (x + shiftX, y + shiftY), so a
            // figure that merely moved by the shift counts as unchanged. Places outside the other
            // picture count as its background.
            const int ox = x + shiftX, oy = y + shiftY;
            const bool inside = ox >= 0 && oy >= 0 && ox < other.width_ && oy < other.height_;
            const Rgb a = at(x, y), b = inside ? other.at(ox, oy) : otherBackground;
            const bool figure = colourDistance(a, background) > tolerance ||
                                colourDistance(b, otherBackground) > tolerance;
            if (figure && colourDistance(a, b) > tolerance) ++count;
        }
    }
    return count;
}

bool Screenshot::savePng(const std::filesystem::path& file) const {
    // The rows are passed as width * 3 bytes without gaps, so Rgb must stay exactly three bytes in
    // size.
    return stbi_write_png(file.c_str(), width_, height_, 3, pixels_.data(), width_ * 3) != 0;
}
