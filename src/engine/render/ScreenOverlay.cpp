// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/ScreenOverlay.h"

#include <algorithm>

namespace engine {

// Keeps overlays sorted by order as they are added, so that collect() only has to walk the list
// and append each one's quads.
void ScreenOverlays::add(const ScreenOverlay& overlay, int order) {
    const auto after = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                                        [](int o, const Entry& e) { return o < e.order; });
    overlays_.insert(after, Entry{&overlay, order});
}

void ScreenOverlays::remove(const ScreenOverlay& overlay) {
    // Entries are bare pointers, so an overlay must be removed before it is destroyed.
    std::erase_if(overlays_, [&](const Entry& e) { return e.overlay == &overlay; });
}

void ScreenOverlays::collect(std::vector<ScreenQuad>& out, int width, int height) const {
    for (const Entry& e : overlays_) e.overlay->collectOverlay(out, width, height);
}

}  // namespace engine
