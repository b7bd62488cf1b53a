// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A captured window and the few measures the window test asks of it.

#include <cstdint>
#include <filesystem>
#include <vector>

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

static_assert(sizeof(Rgb) == 3, "pixels are saved as packed RGB");

// The largest channel difference: 0 for equal colours, 255 for black against white.
int colourDistance(Rgb a, Rgb b);

class Screenshot {
public:
    Screenshot(int width, int height, std::vector<Rgb> pixels);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    // The pixels a few steps in from the four corners (past any window border).
    std::vector<Rgb> corners() const;
    // Pixels that differ from `background` by more than `tolerance`: their
    // count and centre of mass.
    struct Region {
        long count = 0;
        int centreX = 0, centreY = 0;
    };
    Region foreground(Rgb background, int tolerance) const;
    // Pixels that belong to a figure in either shot (against that shot's own
    // background) and differ between the two, with `other` read `shiftX`,
    // `shiftY` pixels further on: a new background alone changes none, and a
    // shift that follows a moved figure cancels its move.
    long changedFigurePixels(Rgb background, const Screenshot& other, Rgb otherBackground,
                             int shiftX, int shiftY, int tolerance) const;

    bool savePng(const std::filesystem::path& file) const;

private:
    int width_, height_;
    std::vector<Rgb> pixels_;
};
