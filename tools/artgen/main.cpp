// SPDX-License-Identifier: GPL-3.0-or-later
// pj_artgen <resources folder> <icons folder> <catalog folder> <language>...:
// draws every image of the toy into the resources folder, laid out by
// resource path, the title in each language, its words from that language's
// catalog (English, the words' own language, needs none), and the app icon
// into the icons folder as the hicolor icon theme lays it out.

#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppImages.h"
#include "Atlas.h"
#include "FaceArt.h"
#include "FigureArt.h"
#include "MenuArt.h"
#include "MenuShapeArt.h"
#include "ParticleArt.h"
#include "config/LanguageCode.h"
#include "engine/platform/MessageCatalog.h"

namespace {

// Five figure cells to a row: one figure per row.
constexpr int kFigureAtlasWidth = 5 * (artgen::kFigureCell + 2 * artgen::kAtlasPadding);
constexpr int kFaceAtlasWidth = 512;
// No banding in the soft gradients, no rings around the bubbles.
constexpr int kBackgroundJpegQuality = 90;

// The title's words in `language`, from its catalog.
std::string titleText(const std::filesystem::path& catalogs, const std::string& language) {
    const Message message = artgen::titleMessage();
    if (language == kSourceLanguage) return std::string(message.id);
    const std::filesystem::path file = engine::catalogFile(catalogs, language, "pebblejar");
    const auto catalog = engine::MessageCatalog::load(file);
    if (!catalog) throw std::runtime_error("no catalog at " + file.string());
    const auto text = catalog->find(message.context, message.id);
    if (!text) throw std::runtime_error(file.string() + " does not translate the title");
    return std::string(*text);
}

void drawAll(const std::filesystem::path& resources, const std::filesystem::path& catalogs,
             const std::vector<std::string>& languages) {
    using namespace artgen;
    writeAtlas(packAtlas("figures", figureImages(), kFigureAtlasWidth), resources);
    writeAtlas(packAtlas("face", faceImages(), kFaceAtlasWidth), resources);
    for (const Image& particle : particleImages())
        writeImage(particle, resources / "Images" / "Atlas" / particle.name, true);
    writeImage(emptyImage(), resources / "Empty", false);
    writeImage(iconImage(), resources / "Images" / "icon", false);
    for (const std::string& language : languages) {
        const Image title = titleImage(language, titleText(catalogs, language));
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
    if (argc < 4) {
        std::cerr << "usage: pj_artgen <resources folder> <icons folder> <catalog folder> "
                     "<language>...\n";
        return 2;
    }
    try {
        drawAll(argv[1], argv[3], std::vector<std::string>(argv + 4, argv + argc));
        generateIcons(argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "pj_artgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
