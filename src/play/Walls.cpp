#include "play/Walls.h"

#include "common/View.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

void Walls::start() {
    View& view = scene().service<View>();
    fitTo(view.size());
    view.addResizeListener(*this, [this](engine::Vec2 size) { fitTo(size); });
}

void Walls::fitTo(engine::Vec2 view) {
    const float w = view.x, h = view.y;
    // Each wall sits half its own thickness beyond the view's edge.
    if (up) {
        engine::Transform& t = up->transform();
        t.setLocalScale({w, 100, 0});
        t.setPosition({0, h / 2 + t.localScale().y / 2, 0});
    }
    if (down) {
        engine::Transform& t = down->transform();
        t.setLocalScale({w, 100, 0});
        t.setPosition({0, -h / 2 - t.localScale().y / 2, 0});
    }
    if (left) {
        engine::Transform& t = left->transform();
        t.setLocalScale({100, h, 0});
        t.setPosition({-w / 2 - t.localScale().x / 2, 0, 0});
    }
    if (right) {
        engine::Transform& t = right->transform();
        t.setLocalScale({100, h, 0});
        t.setPosition({w / 2 + t.localScale().x / 2, 0, 0});
    }
}
