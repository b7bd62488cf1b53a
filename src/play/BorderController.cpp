/*
 * Fits four walls around the camera's view once at start, each as long as its edge and skipped
 * when it isn't set.
 */
#include "play/BorderController.h"

#include "common/UsefulFeatures.h"
#include "engine/core/Transform.h"

void BorderController::start() {
    const engine::Vec2 view = UsefulFeatures::CameraSize();
    const float w = view.x, h = view.y;
    // Each wall sits half its own thickness beyond the view's edge.
    if (upCollider2D) {
        engine::Transform& t = upCollider2D->transform();
        t.setLocalScale({w, 100, 0});
        // The scale must be set first, as the position reads it back: with a view 1000 high the
        // centre comes to 500 + 50 = 550.
        t.setPosition({0, h / 2 + t.localScale().y / 2, 0});
    }
    if (downCollider2D) {
        engine::Transform& t = downCollider2D->transform();
        t.setLocalScale({w, 100, 0});
        t.setPosition({0, -h / 2 - t.localScale().y / 2, 0});
    }
    if (leftCollider2D) {
        engine::Transform& t = leftCollider2D->transform();
        t.setLocalScale({100, h, 0});
        t.setPosition({-w / 2 - t.localScale().x / 2, 0, 0});
    }
    if (rightCollider2D) {
        engine::Transform& t = rightCollider2D->transform();
        t.setLocalScale({100, h, 0});
        t.setPosition({w / 2 + t.localScale().x / 2, 0, 0});
    }
}
