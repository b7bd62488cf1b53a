// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to the physics module: the Box2D world and the records that tie our
// bodies and colliders to it. Collider ids (slot and generation) are what Box2D's
// fixture user data holds and what pairs are keyed by; nothing keeps b2Fixture
// pointers across a step except the owning collider's record.
//
// Solid colliders are Box2D fixtures. Triggers are not: their convex pieces are
// kept here and tested against the fixtures and each other once per step, the
// way Box2D tests sensors (PhysicsTriggers.cpp). A trigger of many pieces among many bodies would
// otherwise keep Box2D busy with contacts between every pair of pieces whose
// margins overlap, on top of the solid ones.

#include <box2d/box2d.h>

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/OverlapGrid.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;
struct RaycastHit2D;

constexpr float kMetresPerUnit = 1.0f / PhysicsWorld::kUnitsPerMetre;

inline b2Vec2 toBox2D(Vec2 v) {
    return {v.x * kMetresPerUnit, v.y * kMetresPerUnit};
}
inline Vec2 fromBox2D(b2Vec2 v) {
    return {v.x * PhysicsWorld::kUnitsPerMetre, v.y * PhysicsWorld::kUnitsPerMetre};
}

// A collider's identity: its record's slot in the low bits, the slot's generation
// above, so that a reused slot never passes for the collider that held it before.
using ColliderId = std::uint32_t;
constexpr std::uint32_t kSlotBits = 20;
constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;

// Box2D 2.4 reads user data through a non-const accessor only.
inline ColliderId idOf(const b2Fixture* f) {
    return static_cast<ColliderId>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
// The same key for (a, b) and (b, a): lower id above, higher id below.
inline std::uint64_t pairKey(ColliderId a, ColliderId b) {
    return a < b ? std::uint64_t{a} << 32 | b : std::uint64_t{b} << 32 | a;
}
inline ColliderId lowerOf(std::uint64_t key) {
    return static_cast<ColliderId>(key >> 32);
}
inline ColliderId higherOf(std::uint64_t key) {
    return static_cast<ColliderId>(key & 0xffffffffu);
}

// A convex piece of a trigger, in its body's frame (a static trigger's: the world's).
struct TriggerPiece {
    explicit TriggerPiece(const b2PolygonShape& p) : polygon(p) {}
    explicit TriggerPiece(const b2CircleShape& c) : circle(c), round(true) {}

    b2PolygonShape polygon;
    b2CircleShape circle;
    bool round = false;
    const b2Shape& shape() const {
        return round ? static_cast<const b2Shape&>(circle) : static_cast<const b2Shape&>(polygon);
    }
};

class CollisionListener;

// The components of one object that listen to physics events, by their place
// among its components (null: not a listener), as of a version of that list.
struct ListenerCache {
    std::uint64_t version = 0;  // 0: not yet looked at
    std::vector<CollisionListener*> byComponent;
};

struct BodyRecord {
    Rigidbody2D* component = nullptr;  // null: a free slot
    b2Body* body = nullptr;
    std::vector<std::uint32_t> triggers;  // slots of the collider records holding pieces on it
    // The transform's world pose and Box2D's pose when the two last agreed.
    Vec2 position;
    float rotation = 0;
    b2Vec2 b2Position{0, 0};
    float b2Angle = 0;
    std::uint64_t syncedAt = 0;  // Transform::changeCount() when the poses last agreed; 0: never
    ListenerCache listeners;     // on the body's object
};

struct ColliderRecord {
    Collider2D* component = nullptr;  // null: a free slot
    std::uint32_t generation = 1;
    bool active = false;                      // its object active and the component enabled
    bool resolved = false;                    // `body` and `chain` are current
    bool shapeDirty = true;                   // rebuild even if the transforms did not change
    int body = -1;                            // body record, −1: static
    std::vector<b2Fixture*> fixtures;         // a solid collider's
    std::vector<TriggerPiece> triggerPieces;  // a trigger's
    // Built, rebuilt or taken down since the last step's trigger tests: an
    // overlap between two resting bodies is then not carried over.
    bool fresh = true;
    // Transforms from the collider's up to the body's (excluded), or to the root
    // for a static collider: a change of parent anywhere on it re-resolves the body.
    std::vector<const Transform*> chain;
    Affine2 shape;  // local-to-body (static: local-to-world) map the fixtures were built with
    std::uint64_t syncedAt = 0;  // Transform::changeCount() when `shape` was last checked; 0: never

    // A trigger's pieces in the trigger tests: the convex hull around them all (in
    // its body's frame; empty when one piece or a circle is its own hull), the box
    // around them at the pose it was taken at and, when a test asked, their own.
    std::vector<b2Vec2> hull;
    std::vector<b2AABB> pieceBoxes;
    b2AABB box{};
    b2Transform boxPose{};
    ListenerCache listeners;    // on the collider's object
    bool placed = false;        // box is that of boxPose
    bool piecesPlaced = false;  // pieceBoxes are those of boxPose
    // The trigger tests' pass that last put it in the sweep.
    std::uint64_t sweptIn = 0;
};

class PhysicsWorldImpl : public b2ContactListener, public b2ContactFilter {
public:
    explicit PhysicsWorldImpl(const PhysicsWorldDef& def);
    ~PhysicsWorldImpl() override;

    void step(float dt);
    // Brings Box2D up to date with transforms and colliders (what step() does first).
    void sync();
    void syncIfChanged();
    // True while an enabled body is awake and can move, or a change waits for the next sync.
    bool mayMove() const;

    int addBody(Rigidbody2D& component);
    void removeBody(int slot);
    b2Body* body(int slot) const { return bodies_[static_cast<std::size_t>(slot)].body; }
    // Re-applies the wanted mass over what the fixtures and trigger pieces give.
    void applyMass(int slot);
    // The body was switched on or off: its overlaps start afresh.
    void bodyEnabledChanged(int slot);

    ColliderId addCollider(Collider2D& component);
    void removeCollider(ColliderId id);
    void setColliderActive(ColliderId id, bool active);
    void markShapeDirty(ColliderId id);
    Collider2D* collider(ColliderId id) const;
    Rigidbody2D* bodyOf(ColliderId id) const;

    void setIgnore(ColliderId a, ColliderId b, bool ignore);
    bool ignores(ColliderId a, ColliderId b) const;

    // A collider the ray or the point query met, and where.
    struct Found {
        ColliderId id;
        Vec2 point;
        float distance;
    };
    std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction);
    std::optional<RaycastHit2D> raycast(ColliderId id, Vec2 origin, Vec2 direction);
    // Whether the point lies in the collider's own pieces (false while it is off).
    bool contains(ColliderId id, Vec2 point);
    Collider2D* overlapPoint(Vec2 point);

    b2World& world() { return world_; }
    const PhysicsWorldDef& def() const { return def_; }
    void setGravity(Vec2 g);

    // b2ContactListener: inside the step; only copies data.
    void BeginContact(b2Contact* contact) override;
    // b2ContactFilter.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    struct TouchingPair {
        std::uint64_t key;  // lower id << 32 | higher id
        bool trigger;
        bool operator<(const TouchingPair& o) const { return key < o.key; }
    };
    struct ContactBegin {
        std::uint64_t key;
        b2Vec2 lowVelocity, highVelocity;  // of the lower and the higher id's bodies
    };

    ColliderId makeId(const ColliderRecord& r) const;
    ColliderRecord* record(ColliderId id);
    const ColliderRecord* record(ColliderId id) const;
    void resolve(ColliderRecord& r);
    bool chainMatches(const ColliderRecord& r, Affine2& shape) const;
    // Whether a transform that makes the collider's shape on its body (its chain,
    // the body's and its parents' scales) changed since the last check.
    bool shapeMayHaveChanged(const ColliderRecord& r) const;
    void syncBodyPose(BodyRecord& r);
    void syncCollider(ColliderRecord& r);
    void rebuild(ColliderRecord& r, const Affine2& shape);
    void destroyFixtures(ColliderRecord& r);
    // The convex hull around a trigger's pieces, when it has several and no circle.
    void findHull(ColliderRecord& r);
    void wakeBodiesNear(const b2AABB& box);
    void settleMasses();
    void writeBack();
    // The trigger pairs that overlap now (before Box2D moves anything, as Box2D
    // tests its sensors), into triggerTouching_.
    void findTriggerOverlaps();
    std::optional<RaycastHit2D> hitOf(const Found& f) const;
    // Every collider containing the point, at distance 0.
    void findContaining(Vec2 point, std::vector<Found>& out) const;
    b2Body* anchorOf(const ColliderRecord& r) const;
    bool mayTouch(const b2Body* a, const b2Body* b, ColliderId ida, ColliderId idb) const;
    // fn(id, piece, transform) for every piece of every trigger that is on.
    template <class Fn>
    void forEachTriggerPiece(Fn&& fn) const {
        for (const ColliderRecord& r : colliders_) {
            if (!r.component || !r.active || r.triggerPieces.empty()) continue;
            const b2Body* body = anchorOf(r);
            if (!body->IsEnabled()) continue;
            for (const TriggerPiece& p : r.triggerPieces) fn(makeId(r), p, body->GetTransform());
        }
    }
    void collectTouching();
    void deliverEvents();
    template <class Fn>
    void notify(ColliderId receiver, Fn&& fn);
    // fn(listener) for each live listening component of `object`, in order; the
    // cache is asked for again after every call, as callbacks may change anything.
    template <class CacheOf, class Fn>
    void callListeners(const GameObject& object, CacheOf&& cacheOf, Fn& fn);

    PhysicsWorldDef def_;
    b2World world_;
    b2Body* ground_ = nullptr;  // holds every static collider's fixtures, in world coordinates
    std::vector<BodyRecord> bodies_;
    std::vector<int> freeBodies_;
    std::vector<ColliderRecord> colliders_;
    std::vector<std::uint32_t> freeColliders_;
    std::vector<int> massDirty_;
    std::unordered_set<std::uint64_t> ignored_;
    bool attachmentsDirty_ = false;
    bool pending_ = false;  // something waits for the next sync besides transforms
    std::uint64_t syncedChanges_ = ~std::uint64_t{0};

    // The trigger tests. A collider takes part while it is on, has pieces or
    // fixtures and its body is enabled; it looks for partners when its body is
    // awake and moving-capable, or it is fresh.
    bool inTriggerTests(const ColliderRecord& r) const;
    bool seeksPartners(const ColliderRecord& r) const;
    // Brings a trigger's box up to date with its pose; its pieces' boxes follow
    // when a test needs them.
    void placeTrigger(ColliderRecord& r);
    void placePieces(ColliderRecord& r);
    // The box a collider stands in the tests by: its pieces' boxes, or its fixtures'
    // boxes in Box2D's broad phase.
    b2AABB boxOf(const ColliderRecord& r) const;
    // Keeps the sweep's colliders in order of their boxes' left sides.
    void updateSweep();
    // Test every pair of the sweep whose boxes overlap and one of which seeks
    // partners: along the sweep, or through the grid.
    void sweepPairs();
    void gridPairs();
    // Tests a pair of which one collider seeks partners (see seeksPartners).
    void testPair(ColliderRecord& a, ColliderRecord& b);
    // Whether a trigger `a` overlaps `b` (a trigger or a solid) by Box2D's sensor
    // test; `key` is the pair's.
    bool overlaps(ColliderRecord& a, ColliderRecord& b, std::uint64_t key);
    // Whether the hull around a's pieces meets b.
    bool hullOverlaps(const ColliderRecord& a, const ColliderRecord& b) const;
    // A collider in the sweep along x, kept in order from step to step.
    struct SweepEntry {
        std::uint32_t slot;
        ColliderId id;
        b2AABB box;
        bool seeks;
    };
    std::vector<SweepEntry> sweep_;
    std::vector<GridBox> gridBoxes_;  // the sweep's boxes, in its order
    OverlapGrid grid_;
    std::vector<std::pair<const b2Shape*, const b2Shape*>> shapePairs_;
    std::uint64_t triggerPass_ = 0;
    std::vector<std::uint64_t> triggerTouching_, triggerPrevious_;

    std::vector<ContactBegin> begins_;
    std::vector<TouchingPair> touching_, previous_;
    std::vector<TouchingPair> entered_, exited_;
};

}  // namespace engine
