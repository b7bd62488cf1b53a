// SPDX-License-Identifier: GPL-3.0-or-later
// Checks what the image generator wrote into the build's Resources folder.

#include <cairo.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/FaceTextures.h"
#include "common/FigureOutline.h"

namespace {

// Checks generated images by reading them back from disk and comparing them with the atlas data
// and with the figure geometry of the program's own headers. Atlas rectangles come from JSON in
// pixels of the plain image, and tests that look at an "@2x" image double them. PNGs are decoded
// through cairo and JPEGs through stb, each behind a small wrapper whose success must be checked
// before its pixels are read. The helpers scan alpha values to find what is drawn, and the tests
// use them to compare layout, margins and shapes. The two folders come from build definitions, so
// the images must have been generated before the tests run.
const std::filesystem::path kResources = PJ_RESOURCES_DIR;
const std::filesystem::path kIcons = PJ_ICONS_DIR;

// A decoded PNG, read through cairo (premultiplied ARGB).
class Png {
public:
    // The members are initialised in the order of their declaration, so the surface exists before
    // its data and stride are asked for. On a missing or broken file cairo returns a surface in an
    // error state, not null, so construction succeeds and ok() tells the outcome.
    explicit Png(const std::filesystem::path& file)
        : surface_(cairo_image_surface_create_from_png(file.c_str()), &cairo_surface_destroy),
          data_(cairo_image_surface_get_data(surface_.get())),
          stride_(cairo_image_surface_get_stride(surface_.get())) {}
    bool ok() const { return cairo_surface_status(surface_.get()) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface_.get()); }
    int height() const { return cairo_image_surface_get_height(surface_.get()); }
    // Needs ok() and coordinates inside the image; nothing is checked here.
    std::uint32_t pixel(int x, int y) const {
        // The stride counts bytes and may include padding, so the row offset is added to the byte
        // pointer before the cast to 32-bit pixels.
        return reinterpret_cast<const std::uint32_t*>(data_ +
                                                      static_cast<std::ptrdiff_t>(y) * stride_)[x];
    }
    // Cairo keeps alpha in the top 8 bits of the native 32-bit value, so the shift works on either
    // byte order.
    int alpha(int x, int y) const { return static_cast<int>(pixel(x, y) >> 24); }

private:
    // Owns the surface and with it the memory that data_ points into.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    const unsigned char* data_;
    int stride_;
};

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

struct Atlas {
    std::string name;
    int width = 0, height = 0;
    // A list of pairs and not a map, because the order in the JSON file is part of what the tests
    // compare.
    std::vector<std::pair<std::string, Rect>> textures;

    const Rect& rect(const std::string& texture) const {
        for (const auto& [n, r] : textures)
            if (n == texture) return r;
        // An unknown name throws, which fails the test that asked, since there is no rectangle to
        // return a reference to.
        throw std::out_of_range(texture);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& t : textures) out.push_back(t.first);
        return out;
    }
};

// A missing file, malformed JSON or an absent key throws from the JSON library, so a caller never
// gets a half-filled atlas.
Atlas readAtlas(const std::string& name) {
    std::ifstream in(kResources / "Atlases" / (name + ".json"));
    const nlohmann::json data = nlohmann::json::parse(in);
    Atlas atlas{data.at("name"), data.at("width"), data.at("height"), {}};
    for (const auto& t : data.at("textures"))
        atlas.textures.push_back({t.at("name"), {t.at("x"), t.at("y"), t.at("w"), t.at("h")}});
    return atlas;
}

// Seven figures with five parts each give 35 names, figure by figure. The atlas must list them in
// exactly this order.
std::vector<std::string> figureTextureNames() {
    std::vector<std::string> names;
    for (const char* figure : {"circle", "heart", "triangle", "square", "star", "bean", "flower"})
        for (const char* part : {"_body", "_spot", "_border", "_pattern_1", "_pattern_2"})
            names.push_back(std::string(figure) + part);
    return names;
}

// The smallest rectangle of `within` holding every pixel with alpha; empty if none.
Rect opaqueBounds(const Png& png, const Rect& within) {
    // The bounds start inside out, so the first drawn pixel sets all four. For a rectangle at 0
    // that is 10 wide, x0 starts at 10 and x1 at -1.
    int x0 = within.x + within.w, y0 = within.y + within.h, x1 = within.x - 1, y1 = within.y - 1;
    for (int y = within.y; y < within.y + within.h; ++y)
        for (int x = within.x; x < within.x + within.w; ++x)
            if (png.alpha(x, y) > 0) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x),
                y1 = std::max(y1, y);
            }
    // If x1 is still left of x0, no pixel was found. Both ends are inclusive, hence the + 1:
    // columns 3 to 7 make a width of 5.
    return x1 < x0 ? Rect{} : Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool drawsSomething(const Png& png, const Rect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (png.alpha(x, y) > 0) return true;
    return false;
}

// Every pixel outside the textures is clear, and each texture draws something.
void expectCleanLayout(const Atlas& atlas, const Png& png, int scale) {
    // One flag per image pixel, set where some texture's rectangle lies.
    std::vector<unsigned char> covered(static_cast<std::size_t>(png.width()) * png.height());
    for (const auto& [name, r] : atlas.textures) {
        const Rect scaled{r.x * scale, r.y * scale, r.w * scale, r.h * scale};
        // The ends are held to the image size, so a rectangle reaching past the right or bottom
        // edge does not write outside the flags.
        for (int y = scaled.y; y < std::min(scaled.y + scaled.h, png.height()); ++y)
            for (int x = scaled.x; x < std::min(scaled.x + scaled.w, png.width()); ++x)
                covered[static_cast<std::size_t>(y) * png.width() + x] = 1;
        EXPECT_TRUE(drawsSomething(png, scaled)) << name << " is empty";
    }
    // Counted and reported once, so a bad layout gives one message and not one per pixel.
    int stray = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            if (!covered[static_cast<std::size_t>(y) * png.width() + x] && png.alpha(x, y) != 0)
                ++stray;
    EXPECT_EQ(stray, 0) << atlas.name << " x" << scale << " has pixels outside its textures";
}

class AtlasTest : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(AtlasTest, DataAndBothImagesAgree) {
    const Atlas atlas = readAtlas(GetParam());
    EXPECT_EQ(atlas.name, GetParam());
    // Vectors compare element by element, so a texture that is missing, extra or out of order
    // fails here.
    EXPECT_EQ(atlas.names(), GetParam() == "figures" ? figureTextureNames() : faceTextureNames());

    const Png plain(kResources / "Images" / "Atlas" / (GetParam() + ".png"));
    const Png twice(kResources / "Images" / "Atlas" / (GetParam() + "@2x.png"));
    // Fatal, because the sizes and pixels below mean nothing unless both images decoded.
    ASSERT_TRUE(plain.ok() && twice.ok());
    EXPECT_EQ(plain.width(), atlas.width);
    EXPECT_EQ(plain.height(), atlas.height);
    EXPECT_EQ(twice.width(), 2 * atlas.width);
    EXPECT_EQ(twice.height(), 2 * atlas.height);

    // At least 4 clear pixels between textures and around the edge.
    for (std::size_t i = 0; i < atlas.textures.size(); ++i) {
        const auto& [name, r] = atlas.textures[i];
        EXPECT_TRUE(r.x >= 4 && r.y >= 4 && r.x + r.w + 4 <= atlas.width &&
                    r.y + r.h + 4 <= atlas.height)
            << name;
        // Starting at i + 1 visits each pair once and never compares a texture with itself.
        for (std::size_t j = i + 1; j < atlas.textures.size(); ++j) {
            const Rect& o = atlas.textures[j].second;
            // A gap on one axis is enough. A texture at x = 4 that is 256 wide needs a right-hand
            // neighbour to start at 264 or later, unless the two are apart vertically.
            const bool apart = r.x + r.w + 4 <= o.x || o.x + o.w + 4 <= r.x ||
                               r.y + r.h + 4 <= o.y || o.y + o.h + 4 <= r.y;
            EXPECT_TRUE(apart) << name << " and " << atlas.textures[j].first;
        }
    }
    // The rectangles are in plain pixels, so the second call doubles them: one at x = 4, 256 wide,
    // covers columns 8 to 519 of the "@2x" image.
    expectCleanLayout(atlas, plain, 1);
    expectCleanLayout(atlas, twice, 2);
}

// The parameter itself becomes the suffix of the test name, so it may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryAtlas, AtlasTest, ::testing::Values("figures", "face"),
                         [](const auto& info) { return info.param; });

TEST(FigureAtlas, AFiguresImagesShareOneCanvas) {
    const Atlas atlas = readAtlas("figures");
    const Png png(kResources / "Images" / "Atlas" / "figures.png");
    ASSERT_TRUE(png.ok());
    for (const char* figure : {"circle", "heart", "triangle", "square", "star", "bean", "flower"}) {
        SCOPED_TRACE(figure);
        const std::string f = figure;
        // The border's cell is the reference: the other parts are compared by their offset inside
        // their own cell, not by their place in the atlas.
        const Rect cell = atlas.rect(f + "_border");
        EXPECT_EQ(cell.w, 256);
        EXPECT_EQ(cell.h, 256);
        const Rect ring = opaqueBounds(png, cell);
        EXPECT_GE(ring.x - cell.x, 2) << "margin for the ring";
        EXPECT_GE(ring.y - cell.y, 2) << "margin for the ring";
        for (const char* part : {"_body", "_spot", "_pattern_1", "_pattern_2"}) {
            SCOPED_TRACE(part);
            const Rect r = atlas.rect(f + part);
            // Fatal, because offsets in two cells can be compared only if the cells are equal in
            // size. The pixel by pixel comparison with the body further down needs this too.
            ASSERT_EQ(r.w, cell.w);
            ASSERT_EQ(r.h, cell.h);
            const Rect drawn = opaqueBounds(png, r);
            // Inside the ring's box, at the same place in the cell.
            EXPECT_GE(drawn.x - r.x, ring.x - cell.x);
            EXPECT_GE(drawn.y - r.y, ring.y - cell.y);
            EXPECT_LE(drawn.x - r.x + drawn.w, ring.x - cell.x + ring.w);
            EXPECT_LE(drawn.y - r.y + drawn.h, ring.y - cell.y + ring.h);
        }
        // Spot and pattern marks only where the body is.
        const Rect body = atlas.rect(f + "_body");
        for (const char* part : {"_spot", "_pattern_1", "_pattern_2"}) {
            const Rect r = atlas.rect(f + part);
            int outside = 0;
            // The same offset is read in both cells, so a mark counts as outside when the body is
            // fully clear at that point. Partly clear edge pixels of the body still count as body.
            for (int y = 0; y < r.h; ++y)
                for (int x = 0; x < r.w; ++x)
                    if (png.alpha(r.x + x, r.y + y) > 0 && png.alpha(body.x + x, body.y + y) == 0)
                        ++outside;
            EXPECT_EQ(outside, 0) << part;
        }
        // The body is light so that a tint colours it.
        const std::uint32_t middle = png.pixel(body.x + body.w / 2, body.y + body.h / 2);
        EXPECT_EQ(middle >> 24, 255u);
        // The lowest byte is blue. The values are premultiplied, but with the alpha of 255 checked
        // above they equal the plain colour.
        EXPECT_GT(middle & 0xff, 220u);
    }
}

// Where the colliders end and a touch misses, nothing of a figure is drawn: 3
// world units beyond the outline at the start size (its box 320 units across)
// every image is clear, and the ring reaches to within 3 units of it.
TEST(FigureAtlas, NothingIsDrawnBeyondTheOutline) {
    const Atlas atlas = readAtlas("figures");
    const Png png(kResources / "Images" / "Atlas" / "figures@2x.png");
    ASSERT_TRUE(png.ok());
    // Pixels of the "@2x" image per unit of the outline: the cell is 512 pixels wide there, and
    // the outline's box takes up the given fraction of it.
    const double pixelsPerBox = 2 * 256 * kFigureImageOutlineFraction;
    // About 0.0094 of the box, or 4.8 pixels times that same fraction in the "@2x" image.
    const double agree = 3.0 / 320;  // in units of the outline's box
    for (const FigureType type : kFigureTypes) {
        const std::string f(figureArtName(type));
        SCOPED_TRACE(f);
        const std::vector<engine::Vec2> outline = figureOutline(type, 720);
        const std::size_t n = outline.size();
        // The pixel of image `part` over the point `offset` out from outline point i.
        const auto alphaAt = [&](const std::string& part, std::size_t i, double offset) {
            // The direction of the outline at point i, taken from its two neighbours. Adding n
            // before subtracting 1 keeps the unsigned index from wrapping below zero at i = 0.
            const engine::Vec2 along = outline[(i + 1) % n] - outline[(i + n - 1) % n];
            const double length = along.magnitude();
            // Steps along the direction turned a quarter clockwise, which points outwards on an
            // outline running anticlockwise with y up. At the rightmost point the direction is (0,
            // 1), so the step goes to (1, 0). A negative offset steps inwards.
            const double x = outline[i].x + offset * along.y / length;
            const double y = outline[i].y - offset * along.x / length;
            const Rect& r = atlas.rect(f + part);
            // The outline's origin is the middle of the 512 pixel cell, hence 256. Outline y grows
            // upwards and image rows grow downwards, hence the minus sign in the row.
            return png.alpha(2 * r.x + static_cast<int>(std::floor(256 + x * pixelsPerBox)),
                             2 * r.y + static_cast<int>(std::floor(256 - y * pixelsPerBox)));
        };
        for (const char* part : {"_body", "_spot", "_border", "_pattern_1", "_pattern_2"}) {
            int drawnBeyond = 0;
            for (std::size_t i = 0; i < n; ++i) drawnBeyond += alphaAt(part, i, agree) != 0;
            EXPECT_EQ(drawnBeyond, 0) << part;
        }
        int ringMissing = 0;
        // The same distance inwards the ring must already be solid; the limit of 250 instead of
        // 255 lets a trace of edge smoothing pass.
        for (std::size_t i = 0; i < n; ++i) ringMissing += alphaAt("_border", i, -agree) < 250;
        EXPECT_EQ(ringMissing, 0);
    }
}

TEST(FaceAtlas, PartsOfAKindReplaceEachOtherInPlace) {
    const Atlas atlas = readAtlas("face");
    // Compares each name with the first of its list, so all sizes agree when every check passes.
    // The list must not be empty, and a name absent from the atlas throws.
    const auto sameSize = [&](const std::vector<std::string>& names) {
        for (const std::string& n : names) {
            EXPECT_EQ(atlas.rect(n).w, atlas.rect(names.front()).w) << n;
            EXPECT_EQ(atlas.rect(n).h, atlas.rect(names.front()).h) << n;
        }
    };
    sameSize(faceEyeTextureNames());
    sameSize(kPupilTextures.names());
    sameSize(faceMouthTextureNames());
}

TEST(SingleImages, ExistAtTheirSizes) {
    struct Case {
        std::string path;
        bool withDouble;
    };
    for (const Case& c :
         {Case{"Images/Atlas/particle_puff", true}, Case{"Images/Atlas/particle_sparkle", true},
          Case{"Images/Atlas/particle_burst", true}, Case{"Images/icon", false}}) {
        SCOPED_TRACE(c.path);
        const Png plain(kResources / (c.path + ".png"));
        ASSERT_TRUE(plain.ok());
        // Larger than 32 px on both sides, or the texture service takes it for a placeholder.
        EXPECT_GT(plain.width(), 32);
        EXPECT_GT(plain.height(), 32);
        // Opened even where no double is expected: a missing file just leaves ok() false, which is
        // what the icon's case asks for.
        const Png twice(kResources / (c.path + "@2x.png"));
        EXPECT_EQ(twice.ok(), c.withDouble);
        if (c.withDouble) {
            EXPECT_EQ(twice.width(), 2 * plain.width());
            EXPECT_EQ(twice.height(), 2 * plain.height());
        }
    }
    const Png icon(kResources / "Images" / "icon.png");
    EXPECT_EQ(icon.width(), 256);
    EXPECT_EQ(icon.height(), 256);
}

// Every size of the icon theme is the same picture: its corners all but clear
// (the rounded tile) and its middle opaque (the figure).
TEST(AppIcon, EveryThemeSizeAndTheScalableDrawingArePresent) {
    for (const int side : {16, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(side);
        const std::string size = std::to_string(side) + "x" + std::to_string(side);
        const Png icon(kIcons / "hicolor" / size / "apps" / "com.lumowick.pebblejar.png");
        ASSERT_TRUE(icon.ok());
        EXPECT_EQ(icon.width(), side);
        EXPECT_EQ(icon.height(), side);
        // Not exactly 0, because at the small sizes the smoothed edge of the tile may touch the
        // corner pixel.
        EXPECT_LT(icon.alpha(0, 0), 8);
        EXPECT_LT(icon.alpha(side - 1, side - 1), 8);
        EXPECT_EQ(icon.alpha(side / 2, side / 2), 255);
    }
    std::ifstream svg(kIcons / "hicolor" / "scalable" / "apps" / "com.lumowick.pebblejar.svg");
    // Reads the whole file. If it cannot be opened the string is empty and the three searches
    // below fail.
    const std::string text{std::istreambuf_iterator<char>(svg), {}};
    EXPECT_NE(text.find("<svg"), std::string::npos);
    // A 256 unit square, so the drawing has the same proportions as the square PNGs.
    EXPECT_NE(text.find("viewBox=\"0 0 256 256\""), std::string::npos);
    EXPECT_NE(text.rfind("</svg>"), std::string::npos);
}

TEST(SingleImages, EmptyIsOpaqueWhite) {
    const Png empty(kResources / "Empty.png");
    ASSERT_TRUE(empty.ok());
    // Fatal at the first wrong pixel, so a wrong image gives one message. All bits set means alpha
    // and the three colours are each 255.
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            ASSERT_EQ(empty.pixel(x, y), 0xffffffffu) << x << "," << y;
}

TEST(MenuPictures, TitlesAreTransparentAroundTheName) {
    for (const char* name : {"menu_title-en", "menu_title-ru"}) {
        SCOPED_TRACE(name);
        const Png png(kResources / "Images" / (std::string(name) + ".png"));
        ASSERT_TRUE(png.ok());
        EXPECT_EQ(png.width(), 2400);
        EXPECT_EQ(png.height(), 1000);
        // Only plain paths are loaded for these: no "@2x".
        EXPECT_FALSE(
            std::filesystem::exists(kResources / "Images" / (std::string(name) + "@2x.png")));
        // Only every 8th pixel in each direction is looked at: 300 columns by 125 rows make 37500
        // samples, and more than 4687 of them must be fully opaque.
        long opaque = 0;
        for (int y = 0; y < png.height(); y += 8)
            for (int x = 0; x < png.width(); x += 8) opaque += png.alpha(x, y) == 255;
        const long samples = static_cast<long>((png.width() / 8) * (png.height() / 8));
        EXPECT_EQ(png.alpha(0, 0), 0);
        EXPECT_EQ(png.alpha(png.width() - 1, png.height() - 1), 0);
        EXPECT_GT(opaque, samples / 8) << "the name is lettered large";
    }
}

// Opaque by nature: JPEG, at the size of a 4K screen, and the only file of
// their name (a PNG would be found first).
// A decoded JPEG's RGB pixels; empty when it does not decode.
struct Jpeg {
    // Always decodes to three bytes per pixel, while channels receives the count stored in the
    // file; a grey JPEG would therefore show up as 1 there. The pixels are copied so that stb's
    // buffer can be freed at once.
    explicit Jpeg(const std::filesystem::path& file) {
        unsigned char* decoded = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
        // Leaves the pixels empty, which is how callers recognise a failure; channel() must not be
        // called then.
        if (!decoded) return;
        pixels.assign(decoded, decoded + static_cast<std::size_t>(width) * height * 3);
        stbi_image_free(decoded);
    }
    int channel(int x, int y, int c) const {
        // Rows follow each other without padding: in an image 1920 wide, the red of pixel (100,
        // 100) is at index 576300.
        return pixels[(static_cast<std::size_t>(y) * width + x) * 3 + c];
    }
    int width = 0, height = 0, channels = 0;
    std::vector<unsigned char> pixels;
};

TEST(MenuPictures, BackgroundsComeAt1080pAndTwiceThatAsJpeg) {
    for (const char* name : {"menu_bg_1", "menu_bg_2", "menu_bg_3"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path base = kResources / "Images" / name;
        // The names are put together as strings because "@2x" belongs to the file name and must
        // not become a path component of its own.
        const Jpeg plain(base.string() + ".jpg"), twice(base.string() + "@2x.jpg");
        ASSERT_FALSE(plain.pixels.empty()) << stbi_failure_reason();
        ASSERT_FALSE(twice.pixels.empty()) << stbi_failure_reason();
        EXPECT_EQ(plain.width, 1920);
        EXPECT_EQ(plain.height, 1080);
        EXPECT_EQ(plain.channels, 3);
        EXPECT_EQ(twice.width, 3840);
        EXPECT_EQ(twice.height, 2160);
        // With a PNG of the same name beside it, the JPEG checked here would not be the one the
        // program shows.
        EXPECT_FALSE(std::filesystem::exists(base.string() + ".png"));
        // The same picture: a pixel of the plain one is near the mean of its four.
        for (const auto& [x, y] : {std::pair{100, 100}, {960, 540}, {1800, 1000}})
            for (int c = 0; c < 3; ++c) {
                // Pixel (100, 100) of the plain picture covers columns and rows 200 and 201 of the
                // double one. The tolerance of 24 absorbs the losses of two separate JPEG
                // encodings and the rounding down of the mean.
                int sum = 0;
                for (const int dy : {0, 1})
                    for (const int dx : {0, 1}) sum += twice.channel(2 * x + dx, 2 * y + dy, c);
                EXPECT_NEAR(plain.channel(x, y, c), sum / 4, 24) << x << "," << y;
            }
    }
}
