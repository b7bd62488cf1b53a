// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small generated images and a throwaway resource folder for tests.

#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/Resources.h"

namespace fixture {

// A PNG of width x height whose pixel (x, y) (origin top left) is colour(x, y).
inline std::vector<std::uint8_t> encodePng(int width, int height,
                                           const std::function<engine::Color32(int, int)>& colour) {
    // Four bytes per pixel, rows from the top down with no padding between them, which is the
    // layout the writer is told of below.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const engine::Color32 c = colour(x, y);
            // Byte offset of the pixel: in an image 10 wide, pixel (3, 2) is number 23 and starts
            // at byte 92.
            std::uint8_t* p = &rgba[static_cast<std::size_t>((y * width + x) * 4)];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    std::vector<std::uint8_t> out;
    // The writer takes a plain function pointer, so the lambda may capture nothing and reaches the
    // output vector through the context pointer. It appends, so the result is right however many
    // pieces the data comes in.
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(ctx);
            bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data),
                          static_cast<std::uint8_t*>(data) + size);
        },
        &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

inline std::vector<std::uint8_t> solidPng(int width, int height, engine::Color32 c) {
    return encodePng(width, height, [c](int, int) { return c; });
}

// A JPEG of width x height in one colour (its alpha is dropped).
inline std::vector<std::uint8_t> solidJpeg(int width, int height, engine::Color32 c) {
    std::vector<std::uint8_t> rgb;
    for (int i = 0; i < width * height; ++i) rgb.insert(rgb.end(), {c.r, c.g, c.b});
    std::vector<std::uint8_t> out;
    // The last argument is the JPEG quality. The format is lossy, so a test should compare decoded
    // colours with some tolerance.
    stbi_write_jpg_to_func(
        [](void* ctx, void* data, int size) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(ctx);
            bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data),
                          static_cast<std::uint8_t*>(data) + size);
        },
        &out, width, height, 3, rgb.data(), 90);
    return out;
}

// A fresh resource root for one test; the previous root comes back afterwards.
class TempResources {
public:
    // The old root is saved before the body replaces it. If two of these are alive at once, they
    // must be destroyed in reverse order for the first root to come back.
    TempResources() : previous_(engine::Resources::root()) {
        static int counter = 0;
        // The process id keeps test programs running side by side apart, and the counter separates
        // folders within one process: the second one in process 4711 ends in "-4711-2".
        root_ = std::filesystem::temp_directory_path() /
                ("pebblejar-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Process ids are reused, so a run that ended without cleaning up may have left a folder
        // of this name.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        engine::Resources::setRoot(root_);
    }
    ~TempResources() {
        // Restored first, so the global root does not point into a folder that is being deleted.
        engine::Resources::setRoot(previous_);
        std::error_code ec;
        // The overload with an error code does not throw on a file system error, which in a
        // destructor would end the program.
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would delete the same folder and reset the root a second time.
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // Writes `bytes` at `relativePath` (with its extension) under the root.
    void write(std::string_view relativePath, const std::vector<std::uint8_t>& bytes) const {
        // The path must be relative: joining an absolute one would discard the root and write
        // elsewhere.
        const std::filesystem::path file = root_ / std::string(relativePath);
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file can be read
        // as soon as the call returns.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    void write(std::string_view relativePath, std::string_view text) const {
        write(relativePath, std::vector<std::uint8_t>(text.begin(), text.end()));
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

}  // namespace fixture
