#pragma once
// Small shared helpers: the view size, the angle of a direction, random signs,
// flags and numbers.

#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

class UsefulFeatures {
public:
    // (width, height) of the main camera's view in world units, computed once per run.
    static engine::Vec2 CameraSize();
    // Forgets the cached view size (a new run, as in tests).
    static void ResetCameraSize();

    // Counter-clockwise angle in degrees from +y to the direction _from → _to, in [0, 360).
    static float GetAngle(engine::Vec3 _from, engine::Vec3 _to);
    // +1 (51 in 100) or −1.
    static int GetSign();
    // True 49 in 100.
    static bool GenerateRndBool();
    // Draws from `from` to `to` − 1 until the value differs from prevVal. The range must hold
    // another value.
    static int GenerateRndId(int from, int to, float prevVal);
    // Distinct values from `from` to `to` − 1 in draw order; at least one value. The range
    // must hold `count` distinct values.
    static std::vector<int> GenerateRandomList(int from, int to, int count);

    template <class TypeObj, class TypeFind>
    static constexpr bool IsObjectHasType() {
        return std::is_same_v<TypeObj, TypeFind> || std::is_base_of_v<TypeFind, TypeObj>;
    }
};
