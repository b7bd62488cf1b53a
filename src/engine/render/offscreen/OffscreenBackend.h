// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A backend that draws into a memory image with the software rasteriser and
// can save the last frame as a PNG. Needs no display; the same scene gives
// the same pixels on every run.

#include <filesystem>

#include "engine/render/RenderBackend.h"
#include "engine/render/offscreen/SoftwareRasterizer.h"

namespace engine {

class OffscreenBackend : public RenderBackend {
public:
    OffscreenBackend(int width, int height) : image_(width, height) {}

    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    void render(Color background, std::span<const ScreenQuad> quads) override;

    const SoftwareRasterizer& image() const { return image_; }
    // The last frame's pixel at (x, y), origin top left, straight alpha.
    Color32 pixel(int x, int y) const;
    // Writes the last frame as a PNG; false (with an error line saying why) when
    // the file cannot be written whole, and then no partial file is left and a
    // picture already there stays as it was.
    bool writePng(const std::filesystem::path& file) const;

private:
    SoftwareRasterizer image_;
};

}  // namespace engine
