/*
 * Gathers stateless angle and random helpers around one piece of shared state, the cached view
 * size. The cache fills on the first read that finds a main camera and then stays until it is
 * reset.
 */
#include "common/UsefulFeatures.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"

namespace {

engine::Vec2 cameraSize;

}  // namespace

engine::Vec2 UsefulFeatures::CameraSize() {
    // A near-zero size means not measured yet, so without a camera the next call tries again.
    if (cameraSize.sqrMagnitude() < 1e-10f) {
        if (const engine::Camera* cam = engine::Camera::main()) {
            // The orthographic size is half the height: 5 with aspect 1.6 gives 16 by 10.
            const float height = 2 * cam->orthographicSize();
            cameraSize = {height * cam->aspect(), height};
        }
    }
    return cameraSize;
}

void UsefulFeatures::ResetCameraSize() {
    cameraSize = {};
}

float UsefulFeatures::GetAngle(engine::Vec3 _from, engine::Vec3 _to) {
    const engine::Vec3 d = _to - _from;
    if (d.x == 0 && d.y == 0) return 0;
    // Negating x makes the angle grow counter-clockwise from +y: direction (1, 0) gives −90, then
    // 270 below.
    float angle = std::atan2(-d.x, d.y) * engine::kRad2Deg;
    if (angle < 0) angle += 360;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
    if (angle >= 360) angle -= 360;
    return angle;
}

int UsefulFeatures::GetSign() {
    return engine::Random::range(0, 100) <= 50 ? 1 : -1;
}

bool UsefulFeatures::GenerateRndBool() {
    return engine::Random::range(0, 100) > 50;
}

int UsefulFeatures::GenerateRndId(int from, int to, float prevVal) {
    int id;
    do {
        id = engine::Random::range(from, to);
    } while (static_cast<float>(id) == prevVal);
    return id;
}

std::vector<int> UsefulFeatures::GenerateRandomList(int from, int to, int count) {
    std::vector<int> list;
    do {
        const int v = engine::Random::range(from, to);
        if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
    } while (static_cast<int>(list.size()) < count);
    return list;
}
