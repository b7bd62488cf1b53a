// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/offscreen/OffscreenBackend.h"

#include <stb/stb_image_write.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/FileWrite.h"

namespace engine {
namespace {

// A failed write leaves the last good picture and no part of the new one.
// Every write and the close are checked: a full disk or a file-size limit must
// not pass for a saved picture.
void writeWholeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes,
                    std::string& error) {
    const auto out = OutputFile::create(file, error);
    if (out && out->write(bytes.data(), bytes.size(), error)) out->commit(error);
}

}  // namespace

void OffscreenBackend::render(Color background, std::span<const ScreenQuad> quads) {
    image_.draw(background, quads);
}

Color32 OffscreenBackend::pixel(int x, int y) const {
    return straightAlpha(
        image_.pixels().at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width()) +
                           static_cast<std::size_t>(x)));
}

bool OffscreenBackend::writePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> rgba = image_.toRgba();
    std::vector<std::uint8_t> png;
    const auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    std::string error;
    if (stbi_write_png_to_func(append, &png, width(), height(), 4, rgba.data(), width() * 4) == 0)
        error = "the image could not be encoded";
    else
        writeWholeFile(file, png, error);
    if (error.empty()) return true;
    Log::error("Could not write screenshot " + file.string() + ": " + error);
    return false;
}

}  // namespace engine
