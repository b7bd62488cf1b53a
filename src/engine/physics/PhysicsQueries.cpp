// SPDX-License-Identifier: GPL-3.0-or-later
// Ray casts, point tests and ignored pairs.

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Long enough to cross any world this toy builds; Box2D needs an end point.
constexpr float kRayLength = 1e6f;

using Found = PhysicsWorldImpl::Found;

// From the origin kRayLength along a direction of any non-zero length.
b2RayCastInput rayFrom(Vec2 origin, Vec2 direction) {
    b2RayCastInput input;
    input.p1 = toBox2D(origin);
    // Direction (3, 4) has length 5, so it is multiplied by 200000 and the ray ends 1e6 units
    // away. A zero direction would divide by zero, so callers rule it out first.
    input.p2 = toBox2D(origin + direction * (kRayLength / direction.magnitude()));
    input.maxFraction = 1;
    return input;
}

// The point is interpolated in Box2D's units and converted, while the distance is already in world
// units because kRayLength is: a fraction of 0.00002 is 20 units.
Found hitAt(ColliderId id, const b2RayCastInput& ray, float fraction) {
    return {id, fromBox2D((1 - fraction) * ray.p1 + fraction * ray.p2), fraction * kRayLength};
}

class ContainsPoint final : public b2QueryCallback {
public:
    // The point is held twice: in Box2D's units for the test, and as the caller gave it for the
    // result, so it comes back without rounding.
    ContainsPoint(b2Vec2 p, Vec2 point, std::vector<Found>& out)
        : p_(p), point_(point), out_(out) {}
    bool ReportFixture(b2Fixture* f) override {
        // The query reports fixtures whose broad-phase boxes meet the area, which can be larger
        // than the shapes, so the exact test decides.
        if (f->TestPoint(p_)) out_.push_back({idOf(f), point_, 0});
        return true;
    }

private:
    b2Vec2 p_;
    Vec2 point_;
    std::vector<Found>& out_;
};

class AllAlongRay final : public b2RayCastCallback {
public:
    explicit AllAlongRay(std::vector<Found>& out) : out_(out) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2&, float fraction) override {
        out_.push_back({idOf(f), fromBox2D(point), fraction * kRayLength});
        return 1;  // go on: every hit, sorted afterwards
    }

private:
    std::vector<Found>& out_;
};

}  // namespace

// Adds one entry per shape containing the point, so a collider of several pieces can appear more
// than once; callers sort that out.
void PhysicsWorldImpl::findContaining(Vec2 point, std::vector<Found>& out) const {
    const b2Vec2 p = toBox2D(point);
    b2AABB box;
    // The small margin only widens the search for candidates; the exact point is what gets tested.
    box.lowerBound = p - b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound = p + b2Vec2(b2_linearSlop, b2_linearSlop);
    ContainsPoint query(p, point, out);
    world_.QueryAABB(&query, box);
    // Trigger pieces are not fixtures, so the query above cannot find them.
    forEachTriggerPiece([&](ColliderId id, const TriggerPiece& piece, const b2Transform& xf) {
        if (piece.shape().TestPoint(xf, p)) out.push_back({id, point, 0});
    });
}

std::vector<RaycastHit2D> PhysicsWorldImpl::raycastAll(Vec2 origin, Vec2 direction) {
    syncIfChanged();
    std::vector<Found> found;
    // Box2D's ray casts report no hit on a circle or polygon that the ray starts in, so these are
    // gathered separately, at distance 0.
    findContaining(origin, found);
    if (direction.sqrMagnitude() > 0) {
        AllAlongRay ray(found);
        const b2RayCastInput input = rayFrom(origin, direction);
        world_.RayCast(&ray, input.p1, input.p2);
        forEachTriggerPiece([&](ColliderId id, const TriggerPiece& piece, const b2Transform& xf) {
            b2RayCastOutput hit;
            if (piece.shape().RayCast(&hit, input, xf, 0))
                found.push_back(hitAt(id, input, hit.fraction));
        });
    }
    // One hit per collider, its nearest (several pieces may be hit).
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        // Ordering by id and then distance puts each collider's nearest hit first, which is the
        // one unique keeps. Hits (id 7, 5), (3, 9), (7, 2) become (3, 9), (7, 2), (7, 5), then
        // lose the last, and the next sort returns (7, 2), (3, 9).
        return a.id != b.id ? a.id < b.id : a.distance < b.distance;
    });
    found.erase(std::unique(found.begin(), found.end(),
                            [](const Found& a, const Found& b) { return a.id == b.id; }),
                found.end());
    // Stable, so colliders at the same distance stay in id order and the result does not depend on
    // Box2D's order of visits.
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.distance < b.distance; });

    std::vector<RaycastHit2D> hits;
    hits.reserve(found.size());
    for (const Found& f : found)
        if (const auto hit = hitOf(f)) hits.push_back(*hit);
    return hits;
}

// Gives nothing for a collider that is gone or no longer alive, so a query can return fewer hits
// than it found.
std::optional<RaycastHit2D> PhysicsWorldImpl::hitOf(const Found& f) const {
    Collider2D* c = collider(f.id);
    if (!c || !c->alive()) return std::nullopt;
    RaycastHit2D hit;
    hit.collider = c;
    hit.rigidbody = bodyOf(f.id);
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c->transform();
    hit.point = f.point;
    hit.distance = f.distance;
    return hit;
}

bool PhysicsWorldImpl::contains(ColliderId id, Vec2 point) {
    syncIfChanged();
    const ColliderRecord* r = record(id);
    // A disabled body's shapes do not count, nor do those of an inactive collider.
    if (!r || !r->active || !anchorOf(*r)->IsEnabled()) return false;
    const b2Transform& xf = anchorOf(*r)->GetTransform();
    const b2Vec2 p = toBox2D(point);
    for (const b2Fixture* f : r->fixtures)
        if (f->TestPoint(p)) return true;
    for (const TriggerPiece& piece : r->triggerPieces)
        if (piece.shape().TestPoint(xf, p)) return true;
    return false;
}

std::optional<RaycastHit2D> PhysicsWorldImpl::raycast(ColliderId id, Vec2 origin, Vec2 direction) {
    // Must come first: contains brings the world up to date, and the record and transform read
    // below have to be those after that. It also covers an origin inside the shape, which the
    // casts would miss.
    if (contains(id, origin)) return hitOf({id, origin, 0});
    const ColliderRecord* r = record(id);
    if (!r || !r->active || !anchorOf(*r)->IsEnabled()) return std::nullopt;
    // Without a direction only containment counts, as in raycastAll, and rayFrom cannot take a
    // zero length.
    if (direction.sqrMagnitude() == 0) return std::nullopt;
    const b2Transform& xf = anchorOf(*r)->GetTransform();

    const b2RayCastInput input = rayFrom(origin, direction);
    std::optional<float> nearest;
    // Box2D fills the output only on a hit, so the fraction is read only then.
    auto consider = [&](bool hit, const b2RayCastOutput& out) {
        if (hit && (!nearest || out.fraction < *nearest)) nearest = out.fraction;
    };
    for (const b2Fixture* f : r->fixtures) {
        b2RayCastOutput out;
        consider(f->RayCast(&out, input, 0), out);
    }
    for (const TriggerPiece& piece : r->triggerPieces) {
        b2RayCastOutput out;
        consider(piece.shape().RayCast(&out, input, xf, 0), out);
    }
    if (!nearest) return std::nullopt;
    return hitOf(hitAt(id, input, *nearest));
}

// Among several colliders at the point the lowest id wins: of 9, 4 and 6 it is 4, in whatever
// order they were found.
Collider2D* PhysicsWorldImpl::overlapPoint(Vec2 point) {
    syncIfChanged();
    std::vector<Found> found;
    findContaining(point, found);
    Collider2D* best = nullptr;
    ColliderId bestId = 0;
    for (const Found& f : found) {
        Collider2D* c = collider(f.id);
        if (c && c->alive() && (!best || f.id < bestId)) {
            best = c;
            bestId = f.id;
        }
    }
    return best;
}

bool PhysicsWorldImpl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // The check for an empty set spares building a key for each pair while nothing is ignored.
    if (!ignored_.empty() && ignored_.contains(pairKey(idOf(a), idOf(b)))) return false;
    return b2ContactFilter::ShouldCollide(a, b);
}

void PhysicsWorldImpl::setIgnore(ColliderId a, ColliderId b, bool ignore) {
    const std::uint64_t key = pairKey(a, b);
    // Stops when the setting is already as asked, so repeating a call wakes no bodies and rebuilds
    // nothing.
    if (ignore ? !ignored_.insert(key).second : ignored_.erase(key) == 0) return;
    for (ColliderId id : {a, b}) {
        ColliderRecord* r = record(id);
        if (!r) continue;
        // Existing contacts are filtered again at the start of the next step.
        for (b2Fixture* f : r->fixtures) {
            f->Refilter();
            // Box2D does not update contacts between sleeping bodies, so without waking them the
            // new setting would go unnoticed.
            f->GetBody()->SetAwake(true);
        }
        // Trigger pieces have no contacts to filter again. An awake body that can move makes its
        // colliders seek partners, so their overlaps are tested anew in the next pass.
        if (!r->triggerPieces.empty()) anchorOf(*r)->SetAwake(true);
    }
    // Box2D would find a pair allowed again only one step late; new fixtures are
    // paired at the start of the next step.
    if (!ignore) markShapeDirty(a);
}

bool PhysicsWorldImpl::ignores(ColliderId a, ColliderId b) const {
    return ignored_.contains(pairKey(a, b));
}

}  // namespace engine
