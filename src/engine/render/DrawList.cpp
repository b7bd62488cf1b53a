// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/render/DrawList.h"

namespace engine {

// Builds a quad's corners and its texture coordinates in one shared order, top-left, top-right,
// bottom-right, bottom-left, so that entry i of one belongs to entry i of the other.
std::array<Vec2, 4> DrawList::corners(Vec2 origin, Vec2 axisX, Vec2 axisY, Vec2 centre, Vec2 size) {
    const Vec2 c = origin + axisX * centre.x + axisY * centre.y;
    const Vec2 hx = axisX * (size.x * 0.5f);
    const Vec2 hy = axisY * (size.y * 0.5f);
    return {c - hx + hy, c + hx + hy, c + hx - hy, c - hx - hy};
}

std::array<Vec2, 4> uvRect(float u0, float v0, float u1, float v1) {
    return {Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v1}};
}

}  // namespace engine
