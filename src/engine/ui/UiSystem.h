// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The UI of a scene: its canvases, drawn over the world as a screen overlay,
// and the pointer. At the start of every frame, right after Input, it hands
// the frame's pointer (the mouse on a desktop, the touches on a handheld) to
// the front-most graphic under it as pointer events (PointerHandler.h), and
// claims in Input every press that lands on a graphic that takes the pointer,
// so that the press reaches neither world buttons nor the play scene. A
// pointer that neither moves nor changes costs nothing.
//
// Needs the scene's Input: add the UiSystem after it, and before any Canvas.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/ui/Font.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Canvas;

class UiSystem : public Service, public ScreenOverlay {
public:
    // Throws std::logic_error when the scene has no Input yet.
    explicit UiSystem(Scene& scene);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The font of texts that name none.
    const std::shared_ptr<const Font>& defaultFont() const { return defaultFont_; }
    void setDefaultFont(std::shared_ptr<const Font> font) { defaultFont_ = std::move(font); }

    // Every active UI object in drawing order, placed on the present screen.
    std::vector<UiNode> layout() const;
    // Where the object's element lies on the present screen (pixels, origin
    // bottom left); none when it is not drawn (inactive, or under no canvas).
    std::optional<Bounds2D> screenRect(const GameObject& object) const;
    // The same with the element's opacity and units. Cost: one layout().
    std::optional<UiPlacement> placement(const GameObject& object) const;
    // The object whose pointer handlers a pointer at `screen` reaches (the
    // front-most graphic that takes the pointer, walked up to a handler); null
    // when none does.
    GameObject* handlerAt(Vec2 screen) const;
    // True when a graphic that takes the pointer lies under `screen`.
    bool takesPointerAt(Vec2 screen) const;

    void beginFrame() override;
    void collectOverlay(std::vector<ScreenQuad>& out, int width, int height) const override;

private:
    friend class Canvas;
    void addCanvas(const Canvas& canvas);
    void removeCanvas(const Canvas& canvas);

    struct Pointer {
        int id = kMousePointerId;
        Vec2 position{};
        Ref<GameObject> hovered{};
        Ref<GameObject> pressed{};
        bool seen = false;
    };
    struct Hit {
        bool overGraphic = false;
        GameObject* handler = nullptr;
    };
    Hit hitAt(Vec2 screen) const;
    void handleMouse(const InputFrame& frame);
    void handleTouches(const InputFrame& frame);
    // One pointer's frame: moved to `at`, perhaps pressed or released.
    void step(Pointer& p, Vec2 at, bool down, bool up, bool cancelled, bool lifts);

    Scene* scene_;
    Input* input_;
    std::vector<const Canvas*> canvases_;
    std::shared_ptr<const Font> defaultFont_;
    Pointer mouse_;
    std::vector<Pointer> touches_;
};

}  // namespace engine
