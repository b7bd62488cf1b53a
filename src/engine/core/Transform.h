// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Position, z rotation and scale of a scene object, local to its parent.
// World values are derived through the parent chain on every read (figures
// sit only a few levels deep, so nothing is cached).

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        changed();
    }
    // Rotation about z in degrees, counter-clockwise positive.
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        localRotation_ = degrees;
        changed();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        changed();
        scaledAt_ = changedAt_;
    }

    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    Vec3 eulerAngles() const { return {0, 0, rotation()}; }
    void setEulerAngles(Vec3 e) { setRotation(e.z); }
    // Product of the scales up the chain (exact without rotated non-uniform parents).
    Vec3 lossyScale() const;

    // Local point of this object to world, and back.
    Vec3 transformPoint(Vec3 local) const;
    // Several local points to world in one walk up the parents: the same as
    // transformPoint on each, for one sine and cosine per level.
    void transformPoints(std::span<Vec3> points) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    // Moves the object under `parent` (none: to the root). With worldPositionStays
    // the world position, rotation and scale are kept; otherwise the local ones.
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    bool isChildOf(const Transform& ancestor) const;

    // Counts every change of any transform (all scenes): position, rotation, scale,
    // parent. A cache of world poses compares it to skip a rescan when nothing moved.
    static std::uint64_t changeCount() { return changes_; }
    // The count at this transform's latest change of any kind, and of its scale
    // or parent (what a world scale below it depends on): a cache taken at count
    // N is still good while neither passed N here and up the chain.
    std::uint64_t changedAt() const { return changedAt_; }
    std::uint64_t scaledAt() const { return scaledAt_; }

private:
    friend class Scene;
    void changed() { changedAt_ = ++changes_; }
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    std::uint64_t changedAt_ = 0;
    std::uint64_t scaledAt_ = 0;
    static inline std::uint64_t changes_ = 0;
};

}  // namespace engine
