// SPDX-License-Identifier: GPL-3.0-or-later
// Trigger overlaps, found once per step before Box2D moves anything: a trigger
// overlaps a collider when one of its pieces overlaps one of the collider's
// pieces by Box2D's own sensor test, under the rules Box2D applies to sensor
// contacts (not on one body, at least one body dynamic, the pair not ignored,
// and between two resting bodies the overlap of the last step carries over).
//
// Colliders stand in a sweep along x by their boxes (a trigger's pieces' boxes,
// a solid's in Box2D's broad phase), kept in order from step to step, which
// decides which of a pair is tested as its first; a trigger's boxes are taken
// again only when its body moved. The pairs whose boxes overlap are found by
// walking the sweep, or among many colliders through a uniform grid over the
// boxes (OverlapGrid), so that a crowded field costs in proportion to its
// colliders and their overlaps, not to the colliders that share a column. Only pairs with a
// collider that can have moved are tested, the others carry over, so a scene
// at rest costs the carrying over of its overlaps and nothing else. A trigger
// of several pieces is tested by the convex hull around them before its pieces.

#include <box2d/b2_distance.h>

#include <algorithm>
#include <span>

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Box2D's sensor test admits shapes a hair apart; boxes this much larger never
// cull a pair it would find.
constexpr float kBoxMargin = b2_linearSlop;
// The hull stands a slop further out than its pieces, so that rounding in the
// distance test never lets the hull miss what a piece touches.
constexpr float kHullRadius = b2_polygonRadius + b2_linearSlop;
// Below this many colliders the sweep's own walk along x finds the pairs of
// overlapping boxes for less than building the grid costs: the grid took 90k
// instructions more a frame at 512 figures (a trigger and a solid each) and
// 1.1M fewer at 2048.
constexpr std::size_t kCollidersForGrid = 2048;
// A hull has many corners: its test costs about as much as four tests of pieces.
constexpr std::size_t kPiecePairsForHull = 4;

b2AABB grown(b2AABB box) {
    box.lowerBound -= b2Vec2(kBoxMargin, kBoxMargin);
    box.upperBound += b2Vec2(kBoxMargin, kBoxMargin);
    return box;
}

// Box2D's Collide skips pairs where neither body is awake and moving-capable.
bool resting(const b2Body* b) {
    return !b->IsAwake() || b->GetType() == b2_staticBody;
}

bool samePose(const b2Transform& a, const b2Transform& b) {
    return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

// Box2D's overlap test (b2TestOverlap) on two distance proxies.
bool touch(const b2DistanceProxy& a, const b2DistanceProxy& b, const b2Transform& xfA,
           const b2Transform& xfB) {
    b2DistanceInput input;
    input.proxyA = a;
    input.proxyB = b;
    input.transformA = xfA;
    input.transformB = xfB;
    input.useRadii = true;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance < 10.0f * b2_epsilon;
}

b2DistanceProxy proxyOf(const b2Shape& shape) {
    b2DistanceProxy p;
    p.Set(&shape, 0);
    return p;
}

b2DistanceProxy hullProxy(std::span<const b2Vec2> hull) {
    b2DistanceProxy p;
    p.Set(hull.data(), static_cast<int32>(hull.size()), kHullRadius);
    return p;
}

}  // namespace

b2Body* PhysicsWorldImpl::anchorOf(const ColliderRecord& r) const {
    return r.body >= 0 ? bodies_[static_cast<std::size_t>(r.body)].body : ground_;
}

bool PhysicsWorldImpl::mayTouch(const b2Body* a, const b2Body* b, ColliderId ida,
                                ColliderId idb) const {
    if (a == b) return false;
    if (a->GetType() != b2_dynamicBody && b->GetType() != b2_dynamicBody) return false;
    return ignored_.empty() || !ignored_.contains(pairKey(ida, idb));
}

bool PhysicsWorldImpl::inTriggerTests(const ColliderRecord& r) const {
    return r.component && r.active && (!r.triggerPieces.empty() || !r.fixtures.empty()) &&
           anchorOf(r)->IsEnabled();
}

bool PhysicsWorldImpl::seeksPartners(const ColliderRecord& r) const {
    return r.fresh || !resting(anchorOf(r));
}

void PhysicsWorldImpl::placeTrigger(ColliderRecord& r) {
    const b2Transform& xf = anchorOf(r)->GetTransform();
    if (r.placed && !r.fresh && samePose(xf, r.boxPose)) return;
    r.placed = true;
    r.boxPose = xf;
    r.piecesPlaced = false;
    if (r.hull.empty()) {
        placePieces(r);
        return;
    }
    // The hull's corners are the pieces' outermost ones: the same box as theirs.
    b2Vec2 lower = b2Mul(xf, r.hull.front()), upper = lower;
    for (const b2Vec2 corner : r.hull) {
        const b2Vec2 p = b2Mul(xf, corner);
        lower = b2Min(lower, p);
        upper = b2Max(upper, p);
    }
    const b2Vec2 round(b2_polygonRadius, b2_polygonRadius);
    r.box = grown({lower - round, upper + round});
}

void PhysicsWorldImpl::placePieces(ColliderRecord& r) {
    if (r.piecesPlaced) return;
    r.piecesPlaced = true;
    r.pieceBoxes.resize(r.triggerPieces.size());
    for (std::size_t i = 0; i < r.triggerPieces.size(); ++i) {
        b2AABB box;
        r.triggerPieces[i].shape().ComputeAABB(&box, r.boxPose, 0);
        r.pieceBoxes[i] = grown(box);
        if (i == 0)
            r.box = r.pieceBoxes[i];
        else
            r.box.Combine(r.pieceBoxes[i]);
    }
}

b2AABB PhysicsWorldImpl::boxOf(const ColliderRecord& r) const {
    if (!r.triggerPieces.empty()) return r.box;
    b2AABB box = r.fixtures.front()->GetAABB(0);
    for (std::size_t i = 1; i < r.fixtures.size(); ++i) box.Combine(r.fixtures[i]->GetAABB(0));
    return box;
}

void PhysicsWorldImpl::updateSweep() {
    ++triggerPass_;
    // Last step's order first, then the newcomers: sorting that is nearly free.
    std::erase_if(sweep_, [this](SweepEntry& e) {
        ColliderRecord& r = colliders_[e.slot];
        if (!r.component || makeId(r) != e.id || !inTriggerTests(r)) return true;
        r.sweptIn = triggerPass_;
        return false;
    });
    const std::size_t kept = sweep_.size();
    for (ColliderRecord& r : colliders_)
        if (r.sweptIn != triggerPass_ && inTriggerTests(r)) {
            r.sweptIn = triggerPass_;
            sweep_.push_back(
                {static_cast<std::uint32_t>(&r - colliders_.data()), makeId(r), {}, false});
        }
    for (SweepEntry& e : sweep_) {
        ColliderRecord& r = colliders_[e.slot];
        if (!r.triggerPieces.empty()) placeTrigger(r);
        e.box = boxOf(r);
        e.seeks = seeksPartners(r);
    }
    auto left = [](const SweepEntry& a, const SweepEntry& b) {
        return a.box.lowerBound.x < b.box.lowerBound.x;
    };
    // Insertion sort: each kept entry moves only as far as its box moved past others.
    for (std::size_t i = 1; i < kept; ++i) {
        const SweepEntry e = sweep_[i];
        std::size_t j = i;
        for (; j > 0 && left(e, sweep_[j - 1]); --j) sweep_[j] = sweep_[j - 1];
        sweep_[j] = e;
    }
    const auto newcomers = sweep_.begin() + static_cast<std::ptrdiff_t>(kept);
    std::sort(newcomers, sweep_.end(), left);
    std::inplace_merge(sweep_.begin(), newcomers, sweep_.end(), left);
}

void PhysicsWorldImpl::findTriggerOverlaps() {
    std::swap(triggerPrevious_, triggerTouching_);
    triggerTouching_.clear();
    updateSweep();

    // Between two resting colliders the overlap of the last step carries over.
    for (const std::uint64_t key : triggerPrevious_) {
        const ColliderRecord* a = record(lowerOf(key));
        const ColliderRecord* b = record(higherOf(key));
        if (!a || !b || !inTriggerTests(*a) || !inTriggerTests(*b) || seeksPartners(*a) ||
            seeksPartners(*b))
            continue;
        if (b2TestOverlap(boxOf(*a), boxOf(*b)) &&
            mayTouch(anchorOf(*a), anchorOf(*b), makeId(*a), makeId(*b)))
            triggerTouching_.push_back(key);
    }

    // Every other pair has a collider that can have moved; the one earlier in
    // the sweep is the pair's first.
    if (std::any_of(sweep_.begin(), sweep_.end(), [](const SweepEntry& e) { return e.seeks; })) {
        if (sweep_.size() < kCollidersForGrid)
            sweepPairs();
        else
            gridPairs();
    }
    std::sort(triggerTouching_.begin(), triggerTouching_.end());
    for (ColliderRecord& r : colliders_) r.fresh = false;
}

void PhysicsWorldImpl::sweepPairs() {
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        const SweepEntry& a = sweep_[i];
        for (std::size_t j = i + 1;
             j < sweep_.size() && sweep_[j].box.lowerBound.x <= a.box.upperBound.x; ++j) {
            const SweepEntry& b = sweep_[j];
            if ((a.seeks || b.seeks) && b2TestOverlap(a.box, b.box))
                testPair(colliders_[a.slot], colliders_[b.slot]);
        }
    }
}

void PhysicsWorldImpl::gridPairs() {
    gridBoxes_.resize(sweep_.size());
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        const b2AABB& box = sweep_[i].box;
        gridBoxes_[i] = {box.lowerBound.x, box.lowerBound.y, box.upperBound.x, box.upperBound.y};
    }
    grid_.forEachOverlap(gridBoxes_, [this](std::size_t i, std::size_t j) {
        const SweepEntry& a = sweep_[i];
        const SweepEntry& b = sweep_[j];
        if (a.seeks || b.seeks) testPair(colliders_[a.slot], colliders_[b.slot]);
    });
}

void PhysicsWorldImpl::testPair(ColliderRecord& a, ColliderRecord& b) {
    if (a.triggerPieces.empty() && b.triggerPieces.empty()) return;
    const ColliderId ida = makeId(a), idb = makeId(b);
    const b2Body* bodyA = anchorOf(a);
    const b2Body* bodyB = anchorOf(b);
    if (!mayTouch(bodyA, bodyB, ida, idb)) return;
    // One of the two seeks partners (it moved or is new), so the last step's
    // answer never carries over here.
    const std::uint64_t key = pairKey(ida, idb);
    if (overlaps(a.triggerPieces.empty() ? b : a, a.triggerPieces.empty() ? a : b, key))
        triggerTouching_.push_back(key);
}

bool PhysicsWorldImpl::hullOverlaps(const ColliderRecord& a, const ColliderRecord& b) const {
    const b2DistanceProxy hull = hullProxy(a.hull);
    const b2Transform& xfB = anchorOf(b)->GetTransform();
    if (!b.hull.empty()) return touch(hull, hullProxy(b.hull), a.boxPose, b.boxPose);
    for (const TriggerPiece& p : b.triggerPieces)
        if (touch(hull, proxyOf(p.shape()), a.boxPose, xfB)) return true;
    for (const b2Fixture* f : b.fixtures)
        if (touch(hull, proxyOf(*f->GetShape()), a.boxPose, xfB)) return true;
    return false;
}

bool PhysicsWorldImpl::overlaps(ColliderRecord& a, ColliderRecord& b, std::uint64_t key) {
    // a holds trigger pieces; b's are pieces too or fixtures. The pairs of shapes
    // whose boxes meet are the ones Box2D would test.
    const b2Transform& xfA = a.boxPose;
    const b2Transform& xfB = anchorOf(b)->GetTransform();
    std::vector<std::pair<const b2Shape*, const b2Shape*>>& shapes = shapePairs_;
    shapes.clear();
    placePieces(a);
    const auto& pa = a.triggerPieces;
    if (!b.triggerPieces.empty()) {
        placePieces(b);
        const auto& pb = b.triggerPieces;
        for (std::size_t m = 0; m < pa.size(); ++m) {
            const b2AABB& boxA = a.pieceBoxes[m];
            if (!b2TestOverlap(boxA, b.box)) continue;
            for (std::size_t n = 0; n < pb.size(); ++n)
                if (b2TestOverlap(boxA, b.pieceBoxes[n]))
                    shapes.emplace_back(&pa[m].shape(), &pb[n].shape());
        }
    } else {
        for (const b2Fixture* f : b.fixtures) {
            b2AABB boxB;
            f->GetShape()->ComputeAABB(&boxB, xfB, 0);
            boxB = grown(boxB);
            for (std::size_t m = 0; m < pa.size(); ++m)
                if (b2TestOverlap(a.pieceBoxes[m], boxB))
                    shapes.emplace_back(&pa[m].shape(), f->GetShape());
        }
    }
    // One test of a's hull spares the pieces' tests when it misses: worth it for
    // several of them, unless the pair touched last step and likely still does.
    if (shapes.size() >= kPiecePairsForHull && !a.hull.empty() &&
        !std::binary_search(triggerPrevious_.begin(), triggerPrevious_.end(), key) &&
        !hullOverlaps(a, b))
        return false;
    for (const auto& [sa, sb] : shapes)
        if (b2TestOverlap(sa, 0, sb, 0, xfA, xfB)) return true;
    return false;
}

}  // namespace engine
