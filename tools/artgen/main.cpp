// pj_artgen <resources folder>: draws every image of the toy into the folder,
// laid out by resource path.

#include <exception>
#include <filesystem>
#include <iostream>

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
    for (const Image& background : backgroundImages())
        writeImage(background, resources / "Images" / background.name, true);
    for (const Image& shape : menuShapeImages())
        writeImage(shape, resources / "Images" / "Menu" / shape.name, false);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pj_artgen <resources folder>\n";
        return 2;
    }
    try {
        generate(argv[1]);
    } catch (const std::exception& e) {
        std::cerr << "pj_artgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
