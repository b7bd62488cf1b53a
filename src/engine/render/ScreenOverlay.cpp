#include "engine/render/ScreenOverlay.h"

#include <algorithm>

namespace engine {

void ScreenOverlays::remove(const ScreenOverlay& overlay) {
    std::erase(overlays_, &overlay);
}

void ScreenOverlays::collect(std::vector<ScreenQuad>& out, int width, int height) const {
    for (const ScreenOverlay* o : overlays_) o->collectOverlay(out, width, height);
}

}  // namespace engine
