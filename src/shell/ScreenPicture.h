// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture in the world that belongs to a menu screen, as if it were drawn
// on the screen behind its UI. The plane of an image (a MeshRenderer on a
// child of this root object, at its origin, sized in image pixels as a plane
// image sizes it) is fitted to a UI element of the screen: covering it, cut
// off beyond and never stretched, or as large as the image's visible part
// fits inside it. The picture shows, fades and grows with its screen, and
// nothing is drawn while the screen is hidden or the plane has no image (a
// plane without one would draw a plain square).
//
// The picture is placed again only when the screen size, the image or the
// screen's own animated state (its UiRect and active flag) changes; at rest a
// frame costs a few comparisons.

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiRect.h"

enum class PictureFit {
    Cover,   // the whole image covers the element; what lies beyond it is cut off
    Inside,  // the image's visible part lies inside the element, as large as fits
};

struct ScreenPictureDef {
    engine::GameObject* screen = nullptr;   // the UI screen it shows and hides with
    engine::GameObject* area = nullptr;     // the UI element it fits; none: the screen
    engine::MeshRenderer* plane = nullptr;  // the image's plane
    PictureFit fit = PictureFit::Cover;
    float depth = 0;  // world z: larger lies further back
};

class ScreenPicture : public engine::Component {
public:
    // Pixels fainter than this alpha (of 255) are a soft edge, not the visible part.
    static constexpr std::uint8_t kVisibleAlpha = 8;

    explicit ScreenPicture(const ScreenPictureDef& def);

    // Where the image's visible part (the whole image when it covers) lies on the
    // screen as last placed, in pixels with the origin bottom left; none while
    // nothing is drawn.
    std::optional<engine::Bounds2D> screenBounds() const { return bounds_; }

    void update() override;

private:
    // What the placement depends on, besides the layout of the screen's elements.
    struct Watched {
        int screenWidth = 0, screenHeight = 0;
        const engine::Texture* texture = nullptr;
        std::uint64_t textureVersion = 0;
        bool shown = false;
        float opacity = 0;
        engine::Vec2 scale{}, offset{};
        bool operator==(const Watched&) const = default;
    };
    Watched watch() const;
    void place(const engine::Texture* texture);
    // The part of `texture` to fit, in fractions of its size from the top left.
    engine::Bounds2D partToFit(const engine::Texture& texture);

    engine::Ref<engine::GameObject> screen_, area_;
    engine::Ref<engine::UiRect> screenRect_;
    engine::Ref<engine::MeshRenderer> plane_;
    PictureFit fit_;
    float depth_;
    std::optional<Watched> watched_;
    std::optional<engine::Bounds2D> bounds_;
    // The visible part of the image measured last, and which image that was.
    const engine::Texture* measured_ = nullptr;
    std::uint64_t measuredVersion_ = 0;
    engine::Bounds2D visiblePart_;
};
