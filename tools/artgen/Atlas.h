// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Atlas packing and writing. An atlas is one image of many named textures,
// written as "Images/Atlas/<name>.png", "Images/Atlas/<name>@2x.png" (twice
// the size, same layout) and "Atlases/<name>.json":
//   {"name": N, "width": W, "height": H,
//    "textures": [{"name": T, "x": X, "y": Y, "w": W, "h": H}, ...]}
// with pixel rectangles of the plain image (origin top left), in the order
// the images were given.

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

namespace artgen {

// Transparent pixels around every texture of a plain atlas (twice that in
// "@2x"), so that neighbours are at least twice that far apart.
inline constexpr int kAtlasPadding = 4;

struct PlacedImage {
    Image image;
    int x = 0, y = 0;  // top left in the plain atlas
};

struct AtlasLayout {
    std::string name;
    int width = 0, height = 0;
    std::vector<PlacedImage> placed;
};

// Shelf packing in the given order: left to right in rows no wider than
// `maxWidth`, each row as high as its highest image.
AtlasLayout packAtlas(std::string name, std::vector<Image> images, int maxWidth);

// Writes the atlas's two images and its data file under `resources`.
void writeAtlas(const AtlasLayout& atlas, const std::filesystem::path& resources);

// Writes one image as `<path>.png`, and as `<path>@2x.png` when `withDouble`.
void writeImage(const Image& image, const std::filesystem::path& path, bool withDouble);

}  // namespace artgen
