// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include <cairo-svg.h>
#include <stb/stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace artgen {

// Cairo hands back an error object instead of null when creation fails, so the status is what
// tells success. A new image surface starts fully transparent, which is the clear background of
// the rendered images.
Surface createSurface(int width, int height) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
                    &cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a surface of " + std::to_string(width) + "x" +
                                 std::to_string(height));
    return surface;
}

// The context takes its own reference to `surface`. The round cap set here shapes the ends of open
// lines such as lashes and smiles, unless a drawing sets another one.
Context createContext(cairo_surface_t* surface) {
    Context cr(cairo_create(surface), &cairo_destroy);
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_BEST);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    return cr;
}

namespace {

// Draws `image` on `surface` scaled by `sx` and `sy`; throws when cairo fails.
void drawScaled(const Image& image, cairo_surface_t* surface, double sx, double sy) {
    // A fresh context per drawing confines the matrix, clip and colour that `draw` leaves behind;
    // drawings may change them without restoring.
    Context cr = createContext(surface);
    // Scaling comes before drawing, so line widths grow too: a 6 pixel line at scale 2 is drawn 12
    // pixels wide.
    cairo_scale(cr.get(), sx, sy);
    image.draw(cr.get());
    // Cairo contexts keep their first error and ignore later calls, so one check after the drawing
    // covers all of its steps.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("drawing " + image.name + ": " +
                                 cairo_status_to_string(cairo_status(cr.get())));
    cairo_surface_flush(surface);
}

}  // namespace

Surface render(const Image& image, int scale) {
    Surface surface = createSurface(image.width * scale, image.height * scale);
    drawScaled(image, surface.get(), scale, scale);
    return surface;
}

Surface renderSquare(const Image& image, int side) {
    Surface surface = createSurface(side, side);
    // The two factors are independent, so an image that is not square is stretched: 128x88 on a
    // side of 256 is scaled by 2 across and about 2.9 down.
    drawScaled(image, surface.get(), static_cast<double>(side) / image.width,
               static_cast<double>(side) / image.height);
    return surface;
}

void writeJpeg(cairo_surface_t* surface, const std::filesystem::path& file, int quality) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Opaque pixels are the same premultiplied or not: native-order ARGB to RGB.
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    unsigned char* out = rgb.data();
    for (int y = 0; y < height; ++y) {
        // Rows are found by cairo's stride in bytes. Reading whole 32-bit values makes the shifts
        // below independent of the machine's byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            // Even alpha 0xfe throws. The check ends before any folder or file is touched, so a
            // rejected surface leaves an existing file as it was.
            if (row[x] >> 24 != 0xff)
                throw std::runtime_error(file.string() + ": a JPEG cannot hold the clear pixel " +
                                         std::to_string(x) + "," + std::to_string(y));
            *out++ = static_cast<unsigned char>(row[x] >> 16);
            *out++ = static_cast<unsigned char>(row[x] >> 8);
            *out++ = static_cast<unsigned char>(row[x]);
        }
    }
    std::filesystem::create_directories(file.parent_path());
    if (!stbi_write_jpg(file.c_str(), width, height, 3, rgb.data(), quality))
        throw std::runtime_error("writing " + file.string());
}

void writeSvg(const Image& image, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    Surface surface(cairo_svg_surface_create(file.c_str(), image.width, image.height),
                    &cairo_surface_destroy);
    drawScaled(image, surface.get(), 1, 1);
    // Finishing writes out the rest of the document, so write errors can still appear here; the
    // status must be read after it.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("writing " + file.string() + ": " +
                                 cairo_status_to_string(cairo_surface_status(surface.get())));
}

void writePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // Cairo converts the premultiplied pixels to PNG's straight alpha, so clear pixels are fine
    // here, unlike in `writeJpeg`.
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("writing " + file.string() + ": " +
                                 cairo_status_to_string(status));
}

void tint(cairo_surface_t* surface, engine::Color tint) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Premultiplied ARGB in native order: multiplying every channel by its
    // factor keeps it premultiplied.
    const float factor[4] = {tint.b * tint.a, tint.g * tint.a, tint.r * tint.a, tint.a};
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t out = 0;
            // Channels run from the lowest byte up: blue, green, red, alpha, the order of
            // `factor`. White at alpha 0.5 turns an opaque white pixel's 255s into 128s (127.5
            // rounded).
            for (int c = 0; c < 4; ++c) {
                const auto channel = static_cast<float>((row[x] >> (8 * c)) & 0xff);
                // The tint's components must lie in 0 to 1: a result above 255 would spill into
                // the next channel's bits.
                out |= static_cast<std::uint32_t>(std::lround(channel * factor[c])) << (8 * c);
            }
            row[x] = out;
        }
    }
    // Cairo must be told that the pixels changed behind its back, or it may go on using older
    // contents.
    cairo_surface_mark_dirty(surface);
}

void setColor(cairo_t* cr, engine::Color color) {
    cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

void addLoop(cairo_t* cr, const std::vector<engine::Vec2>& points) {
    // Drops the current point, so the first `cairo_line_to` starts the loop instead of joining it
    // to an earlier shape.
    cairo_new_sub_path(cr);
    for (const engine::Vec2& p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void addRoundedSquare(cairo_t* cr, double side, double radius) {
    const double r = radius;
    cairo_new_sub_path(cr);
    // `cairo_arc` draws a straight line from the current point to its start, which gives the
    // sides. With side 100 and radius 20 this arc ends at (100, 20) and the next one starts at
    // (100, 80). The radius should be at most half the side.
    cairo_arc(cr, side - r, r, r, -M_PI / 2, 0);
    cairo_arc(cr, side - r, side - r, r, 0, M_PI / 2);
    cairo_arc(cr, r, side - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, r, r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void useUnitBox(cairo_t* cr, double side, double fraction) {
    cairo_translate(cr, side / 2, side / 2);
    // The negative factor turns y up. With side 100 and fraction 0.8, the point (0.5, 0.5) lands
    // on (90, 10). Line widths set afterwards are in box units too.
    cairo_scale(cr, side * fraction, -side * fraction);
}

void addSparkle(cairo_t* cr, engine::Vec2 centre, double radius, double waist) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, centre.x + radius, centre.y);
    for (int i = 1; i <= 4; ++i) {
        // Each pass curves from one tip to the next, a quarter turn on, with both control points
        // near the diagonal between them. The tips pull the curve outwards: for radius 10 and
        // waist 0.22 the controls lie 2.2 out, the curve's middle about 3.3.
        const double a = i * M_PI / 2, middle = a - M_PI / 4;
        const double w = radius * waist;
        cairo_curve_to(cr, centre.x + w * std::cos(middle - 0.4),
                       centre.y + w * std::sin(middle - 0.4), centre.x + w * std::cos(middle + 0.4),
                       centre.y + w * std::sin(middle + 0.4), centre.x + radius * std::cos(a),
                       centre.y + radius * std::sin(a));
    }
    cairo_close_path(cr);
}

void softBlob(cairo_t* cr, const std::vector<engine::Vec2>& loop, double outer, double inner,
              double coreAlpha, int layers) {
    // Stacked layers multiply what still shows through, so this solves (1 - alpha)^layers = 1 -
    // coreAlpha. For 0.95 and 24 layers, alpha is about 0.117.
    const double alpha = 1 - std::pow(1 - coreAlpha, 1.0 / layers);
    cairo_save(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, alpha);
    for (int i = 0; i < layers; ++i) {
        // The first layer has exactly `outer`, the last exactly `inner`, so `layers` must be at
        // least 2.
        const double scale = outer + (inner - outer) * i / (layers - 1);
        cairo_save(cr);
        cairo_scale(cr, scale, scale);
        addLoop(cr, loop);
        // Path points are mapped when they are added, so the loop keeps its size while the matrix
        // returns to normal for the next layer.
        cairo_restore(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

}  // namespace artgen
