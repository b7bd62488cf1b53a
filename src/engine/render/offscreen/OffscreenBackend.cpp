#include "engine/render/offscreen/OffscreenBackend.h"

#include <stb/stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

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
    const bool ok =
        stbi_write_png(file.c_str(), width(), height(), 4, rgba.data(), width() * 4) != 0;
    if (!ok) Log::error("Could not write screenshot " + file.string());
    return ok;
}

}  // namespace engine
