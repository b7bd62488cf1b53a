// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A headless scene with input, the UI and an offscreen screen of a chosen
// size, and a root canvas to build under.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/offscreen/OffscreenBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "support/MouseFrames.h"

namespace fixture {

class UiScene {
public:
    explicit UiScene(int width = 600, int height = 900, engine::CanvasDef canvas = {})
        : input(scene.addService<engine::Input>()),
          ui(scene.addService<engine::UiSystem>(scene)),
          graphics(scene.addService<engine::Graphics>(
              scene, std::make_unique<engine::OffscreenBackend>(width, height))),
          root(scene.createObject("Canvas")) {
        root.addComponent<engine::Canvas>(canvas);
    }

    // An element under `parent` (the root canvas when none) with a plain image.
    engine::GameObject& image(std::string name, const engine::UiRectDef& rect,
                              engine::GameObject* parent = nullptr,
                              engine::Color color = engine::Color::white()) {
        engine::GameObject& o =
            scene.createObject(std::move(name), &(parent ? *parent : root).transform());
        o.addComponent<engine::UiRect>(rect);
        o.addComponent<engine::UiImage>(nullptr, color);
        return o;
    }

    // One frame with the mouse at `at` (pixels, origin bottom left).
    void mouse(engine::Vec2 at, bool down = false, bool up = false) {
        mouseFrame(scene, input, kFrame, at, down, up);
    }
    void click(engine::Vec2 at) { mouseClick(scene, input, kFrame, at); }

    const engine::OffscreenBackend& screen() const {
        return static_cast<const engine::OffscreenBackend&>(graphics.backend());
    }
    // The last frame's pixel at (x, y), origin bottom left.
    engine::Color32 pixel(int x, int y) const {
        return screen().pixel(x, screen().height() - 1 - y);
    }

    static constexpr float kFrame = 0.02f;

    engine::Scene scene;
    engine::Input& input;
    engine::UiSystem& ui;
    engine::Graphics& graphics;
    engine::GameObject& root;
};

// Writes down every pointer event its object receives, as "<name> <event>".
class EventLog : public engine::Component, public engine::PointerHandler {
public:
    explicit EventLog(std::vector<std::string>& log) : log_(log) {}
    void onPointerDown(const engine::PointerEvent&) override { write("down"); }
    void onPointerUp(const engine::PointerEvent&) override { write("up"); }
    void onPointerEnter(const engine::PointerEvent&) override { write("enter"); }
    void onPointerExit(const engine::PointerEvent&) override { write("exit"); }
    void onPointerClick(const engine::PointerEvent&) override { write("click"); }

private:
    void write(const char* event) { log_.push_back(gameObject().name() + " " + event); }
    std::vector<std::string>& log_;
};

}  // namespace fixture
