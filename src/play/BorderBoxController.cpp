/*
 * Colours a wall's plane and, for a flash, shifts it towards the middle of the field, judging the
 * side by the sign of the wall's own position.
 */
#include "play/BorderBoxController.h"

#include "engine/core/GameObject.h"

void BorderBoxController::start() {
    if (planeMeshRender) planeMeshRender->material()->setColor(planeColor.toColor());
}

void BorderBoxController::Show() {
    if (!planeMeshRender) return;
    const engine::Vec3 p = transform().position();
    engine::Vec2 offset;
    if (p.x < 0)
        offset = {0.075f, 0};
    else if (p.x > 0)
        offset = {-0.075f, 0};
    else if (p.y > 0)
        offset = {0, -0.075f};
    else if (p.y < 0)
        offset = {0, 0.075f};
    planeMeshRender->transform().setLocalPosition({offset.x, offset.y, 0});
    // A second hit during a flash restarts the half second; otherwise the earlier call would cut
    // it short.
    cancelInvoke("Hide");
    invoke("Hide", 0.5f, [this] { Hide(); });
}

void BorderBoxController::Hide() {
    if (planeMeshRender) planeMeshRender->transform().setLocalPosition({0, 0, 0});
}
