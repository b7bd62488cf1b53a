// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/offscreen/Screenshot.h"

#include "engine/render/Graphics.h"
#include "engine/render/offscreen/OffscreenBackend.h"

namespace engine {

// Draws the scene once through a temporary Graphics into a memory image, then writes that image
// out.
bool saveScreenshot(Scene& scene, const std::filesystem::path& file, int width, int height) {
    auto backend = std::make_unique<OffscreenBackend>(width, height);
    // Taken now because `backend` is moved from next.
    const OffscreenBackend& image = *backend;
    Graphics graphics(scene, std::move(backend));
    graphics.draw();
    return image.writePng(file);
}

}  // namespace engine
