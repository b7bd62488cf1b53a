// SPDX-License-Identifier: GPL-3.0-or-later
// The app started on a copy of the built resources with one file emptied,
// garbled or removed: art the play scene cannot do without stops the start
// with a line naming the resource and the fault; art it can do without is one
// error line, and the toy plays; so is a menu picture, and the menu starts
// without it.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppCopy.h"

namespace fs = std::filesystem;
using app_copy::AppCopy;
using app_copy::Outcome;

namespace {

// Keeps, in order, the lines that begin with "error: "; rfind with position 0 can match only at
// the start, so the same word further along a line does not count. Output without such lines gives
// an empty list.
std::vector<std::string> errorLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("error: ", 0) == 0) lines.push_back(line);
    return lines;
}

// Pictures that decode but cannot hold the art: a whole 1x1 PNG and a 1x1 GIF.
constexpr std::string_view kOnePixelPng =
    "89504e470d0a1a0a0000000d49484452000000010000000108060000001f15c4890000000d49444154789c63f8"
    "cfc0f01f00050001ff89993d1d0000000049454e44ae426082";
constexpr std::string_view kOnePixelGif =
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b";

// Two hex digits make one byte, so "4f" becomes the byte 79. The condition i + 1 < size leaves out
// a single digit at the end.
std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// The last byte of the last IDAT chunk's data changed: the image still decodes
// (the decoder checks no checksum), but the chunk's checksum fails.
std::string withBadChecksum(std::string png) {
    // In a PNG the four bytes before a chunk's type hold its length, high byte first, and its data
    // follow the type. The search runs from the end because image data may be split over several
    // IDAT chunks.
    const std::size_t type = png.rfind("IDAT");
    // Only the low two length bytes are read, which holds for a last chunk under 65536 bytes: 0x01
    // and 0x2c give 300. The casts to unsigned char keep bytes from 0x80 up from turning negative
    // where char is signed.
    const auto length = static_cast<std::size_t>(static_cast<unsigned char>(png[type - 2]) << 8 |
                                                 static_cast<unsigned char>(png[type - 1]));
    // Data start at type + 4, so this is their last byte. XOR with 1 always changes it and leaves
    // the length as it was. The zlib stream in the IDAT chunks ends with a checksum of its own, so
    // the change falls there and not on the pixels.
    png[type + 4 + length - 1] ^= 0x01;
    return png;
}

// The ways damage() can spoil a file. The cut, narrowed and checksum kinds start from the built
// file's contents; the others need nothing from it.
enum class Damage {
    Empty,
    CutShort,
    Removed,
    Replaced,
    OnePixelPng,
    OnePixelGif,
    BadChecksum,
    Narrowed,  // atlas data 64 pixels wide: its frames reach outside
};

// One spoiled file and the error expected from it. `file` has its extension, while `resource` is
// the name as the app reports it, without one. `resource` and `fault` may be null only where a
// test does not search for them, as in the menu picture cases.
struct Broken {
    const char* file;
    Damage damage;
    const char* replacement;  // for Replaced
    const char* resource;     // named by the error line
    const char* fault;        // what the line says is wrong
};

// Spoils one file of the copy on disk, before the copy is run. Contents are read through
// builtText(), so each kind starts from the intact file, and replace() takes the link away before
// writing, so the build keeps its own.
void damage(const AppCopy& copy, const Broken& b) {
    switch (b.damage) {
        case Damage::Empty:
            copy.replace(b.file, "");
            break;
        case Damage::CutShort: {
            const std::string whole = copy.builtText(b.file);
            // The first half, rounded down: 500 bytes of 1001. The beginning of the file stays
            // valid, which tells this case apart from an empty file.
            copy.replace(b.file, whole.substr(0, whole.size() / 2));
            break;
        }
        case Damage::Removed:
            // Removes the link in the copy; the built file it points to stays.
            fs::remove(copy.resources() / b.file);
            break;
        case Damage::Replaced:
            copy.replace(b.file, b.replacement);
            break;
        case Damage::OnePixelPng:
            copy.replace(b.file, fromHex(kOnePixelPng));
            break;
        case Damage::OnePixelGif:
            copy.replace(b.file, fromHex(kOnePixelGif));
            break;
        case Damage::Narrowed: {
            std::string text = copy.builtText(b.file);
            // The key with its quotes, colon and space is 9 characters long, so `width` is where
            // the number begins, and the number runs to the next comma. Only the first "width" in
            // the text changes, and the height stays, hence the "64x480" in the expected error.
            // The atlas data must be written with exactly this spacing.
            const std::size_t width = text.find("\"width\": ") + 9;
            text.replace(width, text.find(',', width) - width, "64");
            copy.replace(b.file, text);
            break;
        }
        case Damage::BadChecksum:
            copy.replace(b.file, withBadChecksum(copy.builtText(b.file)));
            break;
    }
}

// Two frames without a window, enough to see whether the start succeeds. Tests that care about the
// first scene append --start.
constexpr const char* kHeadless = "--headless --frames 2 --seed 1";

}  // namespace

TEST(BrokenArt, ArtThePlaySceneCannotDoWithoutStopsTheStartNamingTheResourceAndTheFault) {
    // The fault texts are fragments. Some stop just before a number, such as the byte position of
    // the chunk or the size wanted, so that new artwork does not break the test.
    const Broken cases[] = {
        {"Images/Atlas/figures.png", Damage::Empty, nullptr, "Images/Atlas/figures", "is empty"},
        {"Images/Atlas/figures.png", Damage::CutShort, nullptr, "Images/Atlas/figures",
         "does not decode as an image"},
        {"Images/Atlas/face.png", Damage::Removed, nullptr, "Images/Atlas/face",
         "no such resource"},
        {"Images/Atlas/figures.png", Damage::OnePixelPng, nullptr, "Images/Atlas/figures",
         "figures.png is 1x1 pixels where its atlas data wants "},
        {"Images/Atlas/face.png", Damage::OnePixelGif, nullptr, "Images/Atlas/face",
         "face.png is not a PNG image"},
        {"Images/Atlas/face.png", Damage::BadChecksum, nullptr, "Images/Atlas/face",
         "face.png fails the checksum of its IDAT chunk at byte "},
        {"Atlases/face.json", Damage::Narrowed, nullptr, "Atlases/face",
         "reaches outside its 64x480 pixels"},
        {"Atlases/figures.json", Damage::CutShort, nullptr, "Atlases/figures",
         "malformed atlas data"},
        {"Atlases/figures.json", Damage::Replaced,
         R"({"name": "figures", "width": 1320, "height": 1848, "textures": []})", "Atlases/figures",
         "no textures circle_body"},
        {"Atlases/face.json", Damage::Removed, nullptr, "Atlases/face", "no such resource"},
        {"Animations/face.json", Damage::Replaced, R"({"materials": ["face"]})", "Animations/face",
         "no bones EyeL, EyeR, PupilL, PupilR, Mouth"},
        {"Data/ItemColors.json", Damage::CutShort, nullptr, "Data/ItemColors", "not valid JSON"},
        {"Data/ItemColors.json", Damage::Replaced, R"({"circle": []})", "Data/ItemColors",
         "no colours for circle"},
    };
    for (const Broken& b : cases) {
        SCOPED_TRACE(std::string(b.file) + " " + b.fault);
        // A new copy for each case, so that one damage never adds to another.
        AppCopy copy;
        damage(copy, b);
        const Outcome run = copy.run(kHeadless);
        // Exactly 1 is wanted, the app's own refusal to start. A crash gives another number: -1,
        // or 128 plus the signal when the shell reports it.
        EXPECT_EQ(run.exitCode, 1) << run.err;
        // The resource and the fault must stand on the same line. Further error lines are allowed
        // here, unlike in the tests below that want exactly one.
        bool named = false;
        for (const std::string& line : errorLines(run.err))
            named |= line.find(b.resource) != std::string::npos &&
                     line.find(b.fault) != std::string::npos;
        EXPECT_TRUE(named) << run.err;
    }
}

TEST(BrokenArt, TheWindowIsNotOpenedWhenTheFigureImageIsBroken) {
    AppCopy copy;
    copy.replace("Images/Atlas/figures.png", "");
    const Outcome run = copy.run("--windowed --size 320x240 --frames 2 --verbose");
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("Images/Atlas/figures"), std::string::npos) << run.err;
    // The start has to fail before anything is drawn, so this text must be missing from the
    // output.
    EXPECT_EQ(run.err.find("first frame drawn"), std::string::npos) << run.err;
}

TEST(BrokenArt, ArtThePlaySceneCanDoWithoutIsOneErrorLineAndTheToyPlays) {
    // Each case brings its own arguments, because the image must really be asked for: sparkles
    // need touches, and the double-size images need a large screen.
    struct Optional {
        Broken broken;
        const char* arguments;
    };
    const Optional cases[] = {
        // Every touch draws sparkles: the monkey asks for the image again and again.
        {{"Images/Atlas/particle_sparkle.png", Damage::CutShort, nullptr,
          "Images/Atlas/particle_sparkle", "does not decode as an image"},
         "--headless --seed 3 --monkey --frames 300"},
        // A large screen falls back to the plain image.
        {{"Images/Atlas/figures@2x.png", Damage::Empty, nullptr, "Images/Atlas/figures@2x",
          "is empty"},
         "--headless --frames 2 --seed 1 --size 1920x1080"},
        // The double-size image is twice the plain one's size.
        {{"Images/Atlas/face@2x.png", Damage::OnePixelPng, nullptr, "Images/Atlas/face@2x",
          "face@2x.png is 1x1 pixels where its atlas data wants 1024x960"},
         "--headless --frames 2 --seed 1 --size 1920x1080"},
    };
    {
        // The same large screen with nothing damaged must give no error line. Without this, the
        // single line counted below could come from something other than the damage.
        AppCopy intact;
        const Outcome run = intact.run("--headless --frames 2 --seed 1 --size 1920x1080");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(errorLines(run.err).empty()) << run.err;
    }
    for (const Optional& c : cases) {
        SCOPED_TRACE(c.broken.file);
        AppCopy copy;
        damage(copy, c.broken);
        const Outcome run = copy.run(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> errors = errorLines(run.err);
        // One line even when the image is wanted over and over during 300 frames. The assertion
        // also guards errors[0], which does not exist in an empty list.
        ASSERT_EQ(errors.size(), 1u) << run.err;
        EXPECT_NE(errors[0].find(c.broken.resource), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.broken.fault), std::string::npos) << errors[0];
    }
}

// A kiosk (a start in play) comes to the menu on the grown-up's hold: it checks the menu's art too.
TEST(BrokenArt, TheMenuDoesNotStartWithoutItsShapesNorAKioskThatComesToIt) {
    const Broken cases[] = {
        {"Images/Menu/disc.png", Damage::Removed, nullptr, "Images/Menu/disc", "no such resource"},
        {"Images/Menu/rounded.png", Damage::CutShort, nullptr, "Images/Menu/rounded",
         "does not decode as an image"},
    };
    // Each damaged file is tried with both first scenes, so this makes four runs, each on its own
    // copy.
    for (const Broken& b : cases)
        for (const char* start : {" --start menu", " --start play"}) {
            SCOPED_TRACE(std::string(b.file) + start);
            AppCopy copy;
            damage(copy, b);
            const Outcome run = copy.run(std::string(kHeadless) + start);
            EXPECT_EQ(run.exitCode, 1) << run.err;
            const std::vector<std::string> errors = errorLines(run.err);
            ASSERT_EQ(errors.size(), 1u) << run.err;
            EXPECT_NE(errors[0].find(b.resource), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(b.fault), std::string::npos) << errors[0];
            // Searched for in the whole output, as the sentence need not stand on the error line
            // itself.
            EXPECT_NE(run.err.find("cannot start without the art named above"), std::string::npos);
        }
}

TEST(BrokenArt, TheMenuStartsWithoutAPictureThatDoesNotLoadSayingSoOnce) {
    // Several files are damaged together, since one loss alone may be made good by another file:
    // the title exists in two languages, each background in two sizes.
    struct Case {
        std::vector<Broken> damage;
        const char* named;  // by the error line
    };
    // The background text ends before the number, so the line may name any of the three.
    const Case cases[] = {
        {{{"Images/menu_title-en.png", Damage::Removed, nullptr, nullptr, nullptr},
          {"Images/menu_title-ru.png", Damage::Removed, nullptr, nullptr, nullptr}},
         "Could not load the menu title Images/menu_title"},
        // Each in both sizes: a broken plain picture gives way to its double.
        {{{"Images/menu_bg_1.jpg", Damage::Empty, nullptr, nullptr, nullptr},
          {"Images/menu_bg_1@2x.jpg", Damage::Removed, nullptr, nullptr, nullptr},
          {"Images/menu_bg_2.jpg", Damage::Empty, nullptr, nullptr, nullptr},
          {"Images/menu_bg_2@2x.jpg", Damage::CutShort, nullptr, nullptr, nullptr},
          {"Images/menu_bg_3.jpg", Damage::CutShort, nullptr, nullptr, nullptr},
          {"Images/menu_bg_3@2x.jpg", Damage::Empty, nullptr, nullptr, nullptr}},
         "Could not load the menu background Images/menu_bg_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        AppCopy copy;
        // All the damages of a case go into the same copy, unlike in the tests above.
        for (const Broken& b : c.damage) damage(copy, b);
        const Outcome run = copy.run(std::string(kHeadless) + " --start menu");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        const std::vector<std::string> errors = errorLines(run.err);
        // Six broken files still make a single line, and the exit code of 0 shows that the menu
        // ran without the picture.
        ASSERT_EQ(errors.size(), 1u) << run.err;
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
    }
}
