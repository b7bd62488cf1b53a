// SPDX-License-Identifier: GPL-3.0-or-later
// pj_artgen <resources folder> <icons folder>: draws every image of the toy
// into the resources folder, laid out by resource path, and the app icon into
// the icons folder as the hicolor icon theme lays it out.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "AppImages.h"
#include "Atlas.h"
#include "FaceArt.h"
#include "FigureArt.h"
#include "MenuArt.h"
#include "MenuShapeArt.h"
#include "ParticleArt.h"

namespace {

// Five figure cells to a row: one figure per row.
constexpr int kFigureAtlasWidth = 5 * (artgen::kFigureCell + 2 * artgen::kAtlasPadding);
constexpr int kFaceAtlasWidth = 512;
// No banding in the soft gradients, no rings around the bubbles.
constexpr int kBackgroundJpegQuality = 90;

void generate(const std::filesystem::path& resources) {
    using namespace artgen;
    writeAtlas(packAtlas("figures", figureImages(), kFigureAtlasWidth), resources);
    writeAtlas(packAtlas("face", faceImages(), kFaceAtlasWidth), resources);
    for (const Image& particle : particleImages())
        writeImage(particle, resources / "Images" / "Atlas" / particle.name, true);
    writeImage(emptyImage(), resources / "Empty", false);
    writeImage(iconImage(), resources / "Images" / "icon", false);
    for (const char* language : {"en", "ru"}) {
        const Image title = titleImage(language);
        writeImage(title, resources / "Images" / title.name, false);
    }
    // The backgrounds are opaque, soft and large: as JPEG a third of their PNG size.
    for (const Image& background : backgroundImages()) {
        const std::string path = (resources / "Images" / background.name).string();
        // PNGs of an earlier build would be found before the JPEGs.
        std::filesystem::remove(path + ".png");
        std::filesystem::remove(path + "@2x.png");
        writeJpeg(render(background, 1).get(), path + ".jpg", kBackgroundJpegQuality);
        writeJpeg(render(background, 2).get(), path + "@2x.jpg", kBackgroundJpegQuality);
    }
    for (const Image& shape : menuShapeImages())
        writeImage(shape, resources / "Images" / "Menu" / shape.name, false);
}

void generateIcons(const std::filesystem::path& icons) {
    using namespace artgen;
    const Image icon = iconImage();
    const std::string file = std::string(kIconName) + ".png";
    for (const int side : kIconThemeSides) {
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        writePng(renderSquare(icon, side).get(), icons / "hicolor" / size / "apps" / file);
    }
    writeSvg(icon, icons / "hicolor" / "scalable" / "apps" / (std::string(kIconName) + ".svg"));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pj_artgen <resources folder> <icons folder>\n";
        return 2;
    }
    try {
        generate(argv[1]);
        generateIcons(argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "pj_artgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
