// SPDX-License-Identifier: GPL-3.0-or-later
#include "Atlas.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace artgen {

// Packs images into one sheet, draws it in two sizes and writes the pictures with a JSON table of
// positions. The packing keeps the given order and fills rows from the left; an image that no
// longer fits opens a new row below the tallest cell of the last. With a maximum width of 100,
// padded cells of 60 x 20, 30 x 40 and 50 x 10 put the third at (0, 40) in a sheet of 90 x 50.
// Stored positions point inside the padding, and an image too wide for an empty row throws.
AtlasLayout packAtlas(std::string name, std::vector<Image> images, int maxWidth) {
    AtlasLayout atlas{std::move(name), 0, 0, {}};
    int x = 0, y = 0, rowHeight = 0;
    for (Image& image : images) {
        const int w = image.width + 2 * kAtlasPadding, h = image.height + 2 * kAtlasPadding;
        if (w > maxWidth)
            throw std::runtime_error(image.name + " is wider than atlas " + atlas.name);
        if (x + w > maxWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        atlas.placed.push_back({std::move(image), x + kAtlasPadding, y + kAtlasPadding});
        x += w;
        rowHeight = std::max(rowHeight, h);
        atlas.width = std::max(atlas.width, x);
    }
    atlas.height = y + rowHeight;
    return atlas;
}

namespace {

// Draws each image anew at the wanted scale instead of enlarging a finished sheet, and multiplies
// the positions to match.
Surface renderAtlas(const AtlasLayout& atlas, int scale) {
    Surface surface = createSurface(atlas.width * scale, atlas.height * scale);
    Context cr = createContext(surface.get());
    for (const PlacedImage& p : atlas.placed) {
        const Surface cell = render(p.image, scale);
        cairo_set_source_surface(cr.get(), cell.get(), p.x * scale, p.y * scale);
        cairo_paint(cr.get());
    }
    // Finishes any pending drawing before the surface's pixels are used elsewhere.
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace

void writeAtlas(const AtlasLayout& atlas, const std::filesystem::path& resources) {
    const std::filesystem::path images = resources / "Images" / "Atlas";
    writePng(renderAtlas(atlas, 1).get(), images / (atlas.name + ".png"));
    writePng(renderAtlas(atlas, 2).get(), images / (atlas.name + "@2x.png"));

    // The ordered kind keeps the keys as inserted, where the default one would sort them.
    nlohmann::ordered_json textures = nlohmann::ordered_json::array();
    for (const PlacedImage& p : atlas.placed)
        textures.push_back({{"name", p.image.name},
                            {"x", p.x},
                            {"y", p.y},
                            {"w", p.image.width},
                            {"h", p.image.height}});
    const nlohmann::ordered_json data = {{"name", atlas.name},
                                         {"width", atlas.width},
                                         {"height", atlas.height},
                                         {"textures", textures}};

    const std::filesystem::path file = resources / "Atlases" / (atlas.name + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << data.dump(1) << '\n';
    // A stream that could not be opened stays failed, so this check covers the opening as well.
    if (!out) throw std::runtime_error("writing " + file.string());
}

void writeImage(const Image& image, const std::filesystem::path& path, bool withDouble) {
    writePng(render(image, 1).get(), path.string() + ".png");
    if (withDouble) writePng(render(image, 2).get(), path.string() + "@2x.png");
}

}  // namespace artgen
