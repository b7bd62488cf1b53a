// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ScreenPicture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

using engine::Bounds2D;
using engine::Texture;
using engine::Vec2;
using engine::Vec3;

namespace {

// A missing or dead material counts as no image, and place() then hides the plane.
std::shared_ptr<Texture> imageOf(const engine::MeshRenderer& plane) {
    const auto material = plane.sharedMaterial();
    return material && material->alive() ? material->mainTexture() : nullptr;
}

// The box around every pixel of at least kVisibleAlpha, in fractions of the
// image's size from the top left; an empty box when there is none. Read from
// the full-size level (its alpha is the image's), which drawing needs anyway:
// the image's own pixels are let go once the levels are made.
Bounds2D visibleBox(const Texture& texture) {
    const int w = texture.width(), h = texture.height();
    const auto& levels = texture.levels();
    // Without a full-size level nothing can be measured; the empty box makes place() hide the
    // plane.
    if (levels.empty() || levels.front().width != w || levels.front().height != h) return {};
    const std::vector<std::uint32_t>& texels = levels.front().pixels;
    // Alpha is the top byte of a texel, so the whole word can be compared: any value from 8 << 24
    // up has an alpha of at least 8, whatever its colour.
    constexpr std::uint32_t kVisible = std::uint32_t{ScreenPicture::kVisibleAlpha} << 24;
    int minX = w, minY = h, maxX = -1, maxY = -1;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row =
            &texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)];
        for (int x = 0; x < w; ++x) {
            if (row[x] < kVisible) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {};
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The + 1 takes the far edge of the last pixel: a single visible pixel at x = 3 in a width of
    // 8 gives 0.375 to 0.5, not an empty box.
    return {{static_cast<float>(minX) / fw, static_cast<float>(minY) / fh},
            {static_cast<float>(maxX + 1) / fw, static_cast<float>(maxY + 1) / fh}};
}

}  // namespace

ScreenPicture::ScreenPicture(const ScreenPictureDef& def)
    : screen_(def.screen),
      area_(def.area ? def.area : def.screen),
      screenRect_(def.screen ? def.screen->getComponent<engine::UiRect>() : nullptr),
      plane_(def.plane),
      fit_(def.fit),
      depth_(def.depth) {}

ScreenPicture::Watched ScreenPicture::watch() const {
    Watched w{.screenWidth = engine::Screen::width(), .screenHeight = engine::Screen::height()};
    if (const engine::MeshRenderer* plane = plane_.get()) {
        const auto texture = imageOf(*plane);
        w.texture = texture.get();
        // The version is watched beside the pointer, so a texture that changes in place is fitted
        // again.
        w.textureVersion = texture ? texture->version() : 0;
    }
    if (const engine::GameObject* screen = screen_.get()) w.shown = screen->activeInHierarchy();
    if (const engine::UiRect* rect = screenRect_.get()) {
        w.opacity = rect->opacity();
        w.scale = rect->scale();
        w.offset = rect->offset();
    }
    return w;
}

void ScreenPicture::update() {
    const Watched now = watch();
    // watched_ is empty at first, so the first update places the picture or hides it.
    if (watched_ == now) return;
    watched_ = now;
    place(now.shown ? now.texture : nullptr);
}

Bounds2D ScreenPicture::partToFit(const Texture& texture) {
    if (fit_ == PictureFit::Cover) return {{0, 0}, {1, 1}};
    // Measuring reads the whole image, while a fade places the picture again at each change of
    // opacity. The result is therefore kept until the texture or its version changes.
    if (&texture != measured_ || texture.version() != measuredVersion_) {
        visiblePart_ = visibleBox(texture);
        measured_ = &texture;
        measuredVersion_ = texture.version();
    }
    return visiblePart_;
}

void ScreenPicture::place(const Texture* texture) {
    // Cleared first, so that each early return below leaves no bounds for a picture that isn't
    // drawn.
    bounds_.reset();
    engine::MeshRenderer* plane = plane_.get();
    if (!plane) return;
    const auto* ui = scene().findService<engine::UiSystem>();
    const engine::Camera* camera = engine::Camera::main();
    const engine::GameObject* area = area_.get();
    const auto placement =
        texture && ui && area ? ui->placement(*area) : std::optional<engine::UiPlacement>();
    const Bounds2D part = texture ? partToFit(*texture) : Bounds2D{};
    const Vec2 partSize = part.size();
    // Written as negated comparisons so that NaN also hides the plane.
    if (!camera || !placement || !(placement->opacity > 0) || !(partSize.x > 0) ||
        !(partSize.y > 0)) {
        plane->setEnabled(false);
        return;
    }
    // The part in this object's units, about its origin (the plane's middle), y up.
    const Vec3 planeScale = plane->transform().localScale();
    const Vec2 mesh = plane->meshSize();
    const Vec2 extent{std::abs(planeScale.x) * mesh.x, std::abs(planeScale.y) * mesh.y};
    // The part is measured from the top left with y down, so its lower edge comes from max.y. In a
    // 200 by 100 image, the part (0.25, 0.5) to (1, 1) gives low (-50, -50) and high (100, 0).
    const Vec2 low{(part.min.x - 0.5f) * extent.x, (0.5f - part.max.y) * extent.y};
    const Vec2 high{(part.max.x - 0.5f) * extent.x, (0.5f - part.min.y) * extent.y};
    const Vec2 size = high - low;
    // A flat plane or mesh would lead to a division by zero below.
    if (!(size.x > 0) || !(size.y > 0)) {
        plane->setEnabled(false);
        return;
    }

    const Bounds2D rect = placement->screenRect();
    const Vec2 a = camera->screenToWorldPoint({rect.min.x, rect.min.y, 0}).xy();
    const Vec2 b = camera->screenToWorldPoint({rect.max.x, rect.max.y, 0}).xy();
    const Vec2 target = b - a;
    const float across = target.x / size.x, up = target.y / size.y;
    // One scale for both axes keeps the proportions. For a part of 200 by 100 and a target of 400
    // by 300 the ratios are 2 and 3: Cover takes 3 and overlaps the sides, Inside takes 2 and
    // leaves room above and below.
    const float scale = fit_ == PictureFit::Cover ? std::max(across, up) : std::min(across, up);
    // The middle of the part, not of the image, goes to the middle of the target. With the part
    // above and a scale of 2, its middle (25, -25) puts this object 50 left of the target's middle
    // and 50 above it.
    const Vec2 at = (a + b) * 0.5f - (low + high) * 0.5f * scale;
    transform().setPosition({at.x, at.y, depth_});
    transform().setLocalScale({scale, scale, 1});

    if (const auto material = plane->material()) {
        engine::Color tint = material->color();
        // Only the alpha follows the screen's fade; the material's own colour is kept.
        tint.a = placement->opacity;
        material->setColor(tint);
    }
    plane->setEnabled(true);
    // The bounds come from the fitted part, not the target, so with Cover they can reach beyond
    // the element.
    const Vec3 from = camera->worldToScreenPoint(Vec3(at + low * scale, depth_));
    const Vec3 to = camera->worldToScreenPoint(Vec3(at + high * scale, depth_));
    bounds_ = Bounds2D{{from.x, from.y}, {to.x, to.y}};
}
