// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared drawing helpers of the image generator. Every image is a drawing in
// the pixel space of its plain size (origin top left, y down); rendering it at
// scale 2 gives the "@2x" variant from the same strokes, not an upscale.

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace artgen {

struct Image {
    std::string name;
    int width = 0, height = 0;  // plain size in pixels
    std::function<void(cairo_t*)> draw;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface createSurface(int width, int height);
// A context on `surface` with the best antialiasing and round joins.
Context createContext(cairo_surface_t* surface);

// `image` drawn at `scale` times its plain size on a transparent surface.
Surface render(const Image& image, int scale);
// `image` drawn to fill a transparent square of `side` pixels.
Surface renderSquare(const Image& image, int side);
// Writes an opaque `surface` as JPEG at `quality` (1 … 100), creating the
// folders; throws on failure or when a pixel is not opaque.
void writeJpeg(cairo_surface_t* surface, const std::filesystem::path& file, int quality);
// Writes `image` at its plain size as SVG through cairo's vector surface,
// creating the folders; throws on failure.
void writeSvg(const Image& image, const std::filesystem::path& file);
// Writes `surface` as PNG, creating the folders; throws on failure.
void writePng(cairo_surface_t* surface, const std::filesystem::path& file);

// Multiplies every pixel by `tint` (colour and alpha), as a tinted sprite draws.
void tint(cairo_surface_t* surface, engine::Color tint);

void setColor(cairo_t* cr, engine::Color color);

// The dark ink of faces and the white of highlights.
inline constexpr engine::Color kInk{0.16f, 0.11f, 0.15f};
inline constexpr engine::Color kWhite = engine::Color::white();

// Appends `points` (y up) as one closed sub-path, mapped by the current matrix.
void addLoop(cairo_t* cr, const std::vector<engine::Vec2>& points);

// A square of `side` pixels from the origin with corners rounded to `radius`,
// appended as one closed sub-path.
void addRoundedSquare(cairo_t* cr, double side, double radius);

// Sets the matrix so that the unit box [-0.5, 0.5]² (y up) spans `fraction`
// of a square cell of `side` pixels, centred.
void useUnitBox(cairo_t* cr, double side, double fraction);

// A four-pointed sparkle around `centre`: points `radius` out, sides drawn in
// to `waist` × radius between them. Appended as one closed sub-path.
void addSparkle(cairo_t* cr, engine::Vec2 centre, double radius, double waist);

// A white blob with a soft edge: `layers` fills of `loop`, scaled about the
// origin from `outer` down to `inner`, each adding a little alpha, so that
// opacity rises from 0 at `outer` to `coreAlpha` inside `inner`.
void softBlob(cairo_t* cr, const std::vector<engine::Vec2>& loop, double outer, double inner,
              double coreAlpha, int layers);

}  // namespace artgen
