// Trigger overlaps, found once per step before Box2D moves anything: a trigger
// overlaps a collider when one of its pieces overlaps one of the collider's
// pieces by Box2D's own sensor test, under the rules Box2D applies to sensor
// contacts (not on one body, at least one body dynamic, the pair not ignored,
// and between two resting bodies the overlap of the last step carries over).
// Candidate pairs come from a sweep along x over the colliders' boxes, pieces
// are culled by their tight boxes before the exact test.

#include <algorithm>

#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Box2D's sensor test admits shapes a hair apart; boxes this much larger never
// cull a pair it would find.
constexpr float kBoxMargin = b2_linearSlop;

b2AABB grown(b2AABB box) {
    box.lowerBound -= b2Vec2(kBoxMargin, kBoxMargin);
    box.upperBound += b2Vec2(kBoxMargin, kBoxMargin);
    return box;
}

// Box2D's Collide skips pairs where neither body is awake and moving-capable.
bool resting(const b2Body* b) {
    return !b->IsAwake() || b->GetType() == b2_staticBody;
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

void PhysicsWorldImpl::findTriggerOverlaps() {
    std::swap(triggerPrevious_, triggerTouching_);
    triggerTouching_.clear();
    sweep_.clear();
    triggerBoxes_.clear();
    for (const ColliderRecord& r : colliders_) {
        if (!r.component || !r.active || (r.triggerPieces.empty() && r.fixtures.empty())) continue;
        const b2Body* body = anchorOf(r);
        if (!body->IsEnabled()) continue;
        SweepEntry e{makeId(r), &r, body, body->GetTransform(), {}, triggerBoxes_.size()};
        for (std::size_t i = 0; i < r.triggerPieces.size(); ++i) {
            b2AABB box;
            r.triggerPieces[i].shape().ComputeAABB(&box, e.xf, 0);
            box = grown(box);
            triggerBoxes_.push_back(box);
            if (i == 0)
                e.box = box;
            else
                e.box.Combine(box);
        }
        // A solid collider stands in the sweep by its fixtures' boxes in the broad phase.
        for (std::size_t i = 0; i < r.fixtures.size(); ++i) {
            if (i == 0)
                e.box = r.fixtures[i]->GetAABB(0);
            else
                e.box.Combine(r.fixtures[i]->GetAABB(0));
        }
        sweep_.push_back(e);
    }
    std::sort(sweep_.begin(), sweep_.end(), [](const SweepEntry& a, const SweepEntry& b) {
        return a.box.lowerBound.x < b.box.lowerBound.x;
    });

    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        const SweepEntry& a = sweep_[i];
        for (std::size_t j = i + 1;
             j < sweep_.size() && sweep_[j].box.lowerBound.x <= a.box.upperBound.x; ++j) {
            const SweepEntry& b = sweep_[j];
            if (a.record->triggerPieces.empty() && b.record->triggerPieces.empty()) continue;
            if (!b2TestOverlap(a.box, b.box) || !mayTouch(a.body, b.body, a.id, b.id)) continue;
            const std::uint64_t key = pairKey(a.id, b.id);
            const bool touching =
                resting(a.body) && resting(b.body) && !a.record->fresh && !b.record->fresh
                    ? std::binary_search(triggerPrevious_.begin(), triggerPrevious_.end(), key)
                    : overlaps(a, b);
            if (touching) triggerTouching_.push_back(key);
        }
    }
    std::sort(triggerTouching_.begin(), triggerTouching_.end());
    for (ColliderRecord& r : colliders_) r.fresh = false;
}

bool PhysicsWorldImpl::overlaps(const SweepEntry& a, const SweepEntry& b) const {
    // a holds trigger pieces; b's are pieces too or fixtures.
    if (a.record->triggerPieces.empty()) return overlaps(b, a);
    const auto& pa = a.record->triggerPieces;
    if (!b.record->triggerPieces.empty()) {
        const auto& pb = b.record->triggerPieces;
        for (std::size_t m = 0; m < pa.size(); ++m) {
            const b2AABB& boxA = triggerBoxes_[a.firstBox + m];
            if (!b2TestOverlap(boxA, b.box)) continue;
            for (std::size_t n = 0; n < pb.size(); ++n)
                if (b2TestOverlap(boxA, triggerBoxes_[b.firstBox + n]) &&
                    b2TestOverlap(&pa[m].shape(), 0, &pb[n].shape(), 0, a.xf, b.xf))
                    return true;
        }
        return false;
    }
    for (const b2Fixture* f : b.record->fixtures) {
        b2AABB boxB;
        f->GetShape()->ComputeAABB(&boxB, b.xf, 0);
        boxB = grown(boxB);
        for (std::size_t m = 0; m < pa.size(); ++m)
            if (b2TestOverlap(triggerBoxes_[a.firstBox + m], boxB) &&
                b2TestOverlap(&pa[m].shape(), 0, f->GetShape(), 0, a.xf, b.xf))
                return true;
    }
    return false;
}

}  // namespace engine
