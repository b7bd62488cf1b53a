// SPDX-License-Identifier: GPL-3.0-or-later
// Building fixtures (and trigger pieces) from colliders' shapes, and keeping
// each body's mass.

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/geometry/ConvexHull.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeSink.h"

namespace engine {
namespace {

// Box2D welds corners closer than half a linear slop and asserts when fewer than
// three remain or their hull has no area; keep a margin above both. The largest
// triangle of the kept corners stands for the hull's area.
bool isUsablePolygon(const b2Vec2* v, int count) {
    // A corner is kept when it lies at least one slop from every corner kept before it. On a line
    // at 0, 0.6 and 1.2 slops, the second is dropped and the third kept, as it is compared with
    // the first alone.
    std::array<b2Vec2, b2_maxPolygonVertices> kept;
    std::size_t n = 0;
    for (int i = 0; i < count && n < kept.size(); ++i) {
        bool unique = true;
        for (std::size_t j = 0; j < n && unique; ++j)
            unique = b2DistanceSquared(v[i], kept[j]) >= b2_linearSlop * b2_linearSlop;
        if (unique) kept[n++] = v[i];
    }
    // The cross product is twice a triangle's area, hence the factor 2 in the limit. With fewer
    // than three corners kept no triangle is formed, and the zero fails the test.
    float twiceLargest = 0;
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b)
            for (std::size_t c = b + 1; c < n; ++c)
                twiceLargest =
                    std::max(twiceLargest, std::abs(b2Cross(kept[b] - kept[a], kept[c] - kept[a])));
    return twiceLargest > 2 * b2_linearSlop * b2_linearSlop;
}

// Turns a collider's local shapes into fixtures on its body, or for a trigger
// into pieces kept in its record.
class FixtureSink final : public ShapeSink {
public:
    FixtureSink(b2Body& body, const Affine2& toMetres, b2FixtureDef def, ColliderRecord& record)
        : body_(body), toMetres_(toMetres), def_(def), record_(record) {}

    void circle(Vec2 centre, float radius) override {
        // A Box2D circle has a single radius, so a transform that would stretch it into an ellipse
        // still gives a circle.
        const float r = radius * toMetres_.maxScale();
        // Written as a negation so that a radius that is not a number is dropped too.
        if (!(r >= b2_linearSlop)) return;
        b2CircleShape shape;
        const Vec2 c = toMetres_.apply(centre);
        shape.m_p.Set(c.x, c.y);
        shape.m_radius = r;
        // A trigger gets no fixture at all: Box2D never sees its pieces, so mass, waking and
        // queries each have to visit them separately.
        if (def_.isSensor) {
            record_.triggerPieces.emplace_back(shape);
            return;
        }
        create(shape);
    }

    void polygon(std::span<const Vec2> corners) override {
        std::array<b2Vec2, b2_maxPolygonVertices> v;
        // Corners beyond b2_maxPolygonVertices are left out.
        const int n = static_cast<int>(std::min<std::size_t>(corners.size(), v.size()));
        for (int i = 0; i < n; ++i) {
            const Vec2 p = toMetres_.apply(corners[static_cast<std::size_t>(i)]);
            v[static_cast<std::size_t>(i)].Set(p.x, p.y);
        }
        if (!isUsablePolygon(v.data(), n)) return;
        b2PolygonShape shape;
        // Set builds the convex hull itself, so the corners may come in either winding.
        shape.Set(v.data(), n);
        if (def_.isSensor) {
            record_.triggerPieces.emplace_back(shape);
            return;
        }
        create(shape);
    }

private:
    void create(const b2Shape& shape) {
        // CreateFixture clones the shape, so the caller's local one need not outlive this call.
        def_.shape = &shape;
        record_.fixtures.push_back(body_.CreateFixture(&def_));
    }

    b2Body& body_;
    Affine2 toMetres_;
    b2FixtureDef def_;
    ColliderRecord& record_;
};

class WakeBodies final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* f) override {
        f->GetBody()->SetAwake(true);
        return true;
    }
};

}  // namespace

// Replaces whatever the collider had with shapes built under the given transform. The record must
// be the element inside colliders_, not a copy, because its slot is worked out from its address.
// The old pieces go first, which also takes the slot off the body's trigger list; otherwise it
// would be listed twice and its mass counted twice.
void PhysicsWorldImpl::rebuild(ColliderRecord& r, const Affine2& shape) {
    destroyFixtures(r);
    r.shape = shape;
    r.shapeDirty = false;
    r.fresh = true;
    const Collider2D& c = *r.component;
    // A collider without a body hangs on the shared ground body and keeps the default material.
    b2Body* anchor = ground_;
    PhysicsMaterial2D material;
    if (r.body >= 0) {
        const BodyRecord& b = bodies_[static_cast<std::size_t>(r.body)];
        anchor = b.body;
        material = b.component->sharedMaterial();
        // Only noted here: settleMasses works the mass out once, however many colliders of the
        // body were rebuilt.
        massDirty_.push_back(r.body);
    }

    b2FixtureDef def;
    def.friction = material.friction;
    def.restitution = material.bounciness;
    def.restitutionThreshold = def_.velocityThreshold * kMetresPerUnit;
    def.density = 1;
    def.isSensor = c.isTrigger();
    def.userData.pointer = makeId(r);
    FixtureSink sink(*anchor, shape.then(Affine2::scaling({kMetresPerUnit, kMetresPerUnit})), def,
                     r);
    c.buildShapes(sink);
    findHull(r);
    if (!r.triggerPieces.empty() && r.body >= 0)
        bodies_[static_cast<std::size_t>(r.body)].triggers.push_back(
            static_cast<std::uint32_t>(&r - colliders_.data()));

    // Box2D updates no contact between bodies that all sleep: a new fixture on a
    // sleeping body, or a static one beside sleeping bodies, would never touch.
    if (anchor != ground_) {
        anchor->SetAwake(true);
        return;
    }
    // Pieces on the ground are taken to be in world coordinates already, hence the identity
    // transform.
    b2Transform identity;
    identity.SetIdentity();
    for (b2Fixture* f : r.fixtures) wakeBodiesNear(f->GetAABB(0));
    for (const TriggerPiece& p : r.triggerPieces) {
        b2AABB box;
        p.shape().ComputeAABB(&box, identity, 0);
        wakeBodiesNear(box);
    }
}

// An empty hull means that the pieces are tested directly. That is the case for a single piece,
// which a hull could not simplify, and as soon as one piece is round, since it has no corners to
// collect.
void PhysicsWorldImpl::findHull(ColliderRecord& r) {
    r.hull.clear();
    if (r.triggerPieces.size() < 2) return;
    std::vector<Vec2> corners;
    for (const TriggerPiece& p : r.triggerPieces) {
        if (p.round) return;
        for (int i = 0; i < p.polygon.m_count; ++i)
            corners.push_back({p.polygon.m_vertices[i].x, p.polygon.m_vertices[i].y});
    }
    for (const Vec2 c : convexHull(corners)) r.hull.push_back({c.x, c.y});
}

// Runs in two passes: Box2D's query finds bodies by their fixtures, while trigger pieces are
// unknown to its broad phase and are compared box by box.
void PhysicsWorldImpl::wakeBodiesNear(const b2AABB& box) {
    WakeBodies wake;
    world_.QueryAABB(&wake, box);
    for (const BodyRecord& b : bodies_) {
        if (!b.component || b.triggers.empty() || b.body->IsAwake()) continue;
        bool near = false;
        for (std::uint32_t slot : b.triggers)
            for (const TriggerPiece& p : colliders_[slot].triggerPieces) {
                b2AABB own;
                p.shape().ComputeAABB(&own, b.body->GetTransform(), 0);
                near = near || b2TestOverlap(own, box);
            }
        if (near) b.body->SetAwake(true);
    }
}

void PhysicsWorldImpl::destroyFixtures(ColliderRecord& r) {
    // Returning early keeps a collider that had nothing from marking its body's mass for
    // recalculation.
    if (r.fixtures.empty() && r.triggerPieces.empty()) return;
    for (b2Fixture* f : r.fixtures) f->GetBody()->DestroyFixture(f);
    r.fixtures.clear();
    r.hull.clear();
    r.placed = false;
    r.fresh = true;
    if (r.body < 0) {
        r.triggerPieces.clear();
        return;
    }
    if (!r.triggerPieces.empty()) {
        r.triggerPieces.clear();
        std::erase(bodies_[static_cast<std::size_t>(r.body)].triggers,
                   static_cast<std::uint32_t>(&r - colliders_.data()));
    }
    massDirty_.push_back(r.body);
}

// A fresh collider is tested again in the next trigger pass even if its body rests, instead of
// carrying over its last overlaps.
void PhysicsWorldImpl::bodyEnabledChanged(int slot) {
    for (ColliderRecord& r : colliders_)
        if (r.component && r.body == slot) r.fresh = true;
}

// Slots 4, 1, 4 become 1, 4, so each body is settled once. A slot may have lost its body since it
// was noted, hence the check for a component.
void PhysicsWorldImpl::settleMasses() {
    std::sort(massDirty_.begin(), massDirty_.end());
    massDirty_.erase(std::unique(massDirty_.begin(), massDirty_.end()), massDirty_.end());
    for (int slot : massDirty_)
        if (bodies_[static_cast<std::size_t>(slot)].component) applyMass(slot);
    massDirty_.clear();
}

void PhysicsWorldImpl::applyMass(int slot) {
    const BodyRecord& r = bodies_[static_cast<std::size_t>(slot)];
    b2Body& b = *r.body;
    if (b.GetType() != b2_dynamicBody) return;
    // The fixtures and trigger pieces give the centre and the spread (density 1);
    // the mass is ours.
    b2MassData shapes{0, {0, 0}, 0};
    // Box2D gives each inertia about the body's origin, so they add up directly. The centre is
    // summed weighted by mass and divided later: masses 1 and 3 at x = 0 and x = 4 sum to 12, and
    // 12 / 4 puts the centre at 3.
    auto add = [&shapes](const b2MassData& m) {
        shapes.mass += m.mass;
        shapes.center += m.mass * m.center;
        shapes.I += m.I;
    };
    for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
        b2MassData m;
        f->GetMassData(&m);
        add(m);
    }
    for (std::uint32_t trigger : r.triggers)
        for (const TriggerPiece& p : colliders_[trigger].triggerPieces) {
            b2MassData m;
            p.shape().ComputeMass(&m, 1);
            add(m);
        }
    if (shapes.mass > 0) shapes.center *= 1 / shapes.mass;

    b2MassData wanted;
    wanted.mass = r.component->mass();
    wanted.center = shapes.center;
    wanted.I = 0;
    const float r2 = b2Dot(shapes.center, shapes.center);
    // Inertia about the centre scales with mass, the part due to the offset is added again for the
    // new mass. With shape mass 4, inertia 40 and r2 = 9, 40 - 36 leaves 4; for a wanted mass of 2
    // that gives 4 * 2 / 4 + 2 * 9 = 20. SetMassData takes the 18 off again and turns the body
    // with 2.
    const float aroundCentre = shapes.I - shapes.mass * r2;
    if (shapes.mass > 0 && aroundCentre > 0) {
        wanted.I = aroundCentre * (wanted.mass / shapes.mass) + wanted.mass * r2;
        // Box2D asserts on what it derives from this; a rounding to nothing means no turning.
        if (!(wanted.I - wanted.mass * r2 > 0)) wanted.I = 0;
    }
    b.SetMassData(&wanted);
}

}  // namespace engine
