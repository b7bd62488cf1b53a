// SPDX-License-Identifier: GPL-3.0-or-later
// Contact and trigger events: Box2D's begin callback only copies velocities;
// after the step the touching pairs (Box2D's contacts, and the trigger overlaps
// found before it) are compared with the previous step's.

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
// Listeners learn here which pairs of colliders have begun, kept on or ceased to touch.
// BeginContact fills begins_ with velocities while Box2D steps, then collectTouching must run
// before deliverEvents: it leaves the new pairs in entered_, the ended ones in exited_ and the
// present ones in previous_. Each event goes out twice, once for either collider as the receiver,
// and notify passes it to the listeners on the receiver's object and on its body's. Solid pairs
// get an enter event only, triggers also stay and exit.
GameObject& Collision2D::otherGameObject() const {
    return otherRigidbody ? otherRigidbody->gameObject() : otherCollider->gameObject();
}

void PhysicsWorldImpl::BeginContact(b2Contact* contact) {
    const b2Fixture* a = contact->GetFixtureA();
    const b2Fixture* b = contact->GetFixtureB();
    const b2Vec2 va = a->GetBody()->GetLinearVelocity();
    const b2Vec2 vb = b->GetBody()->GetLinearVelocity();
    const bool aIsLower = idOf(a) < idOf(b);
    // The velocities are copied now because the solver changes them later in the step. They are
    // stored in id order to match the key: with a as id 7 and b as id 3, vb becomes the low
    // velocity, whichever fixture Box2D calls A.
    begins_.push_back({pairKey(idOf(a), idOf(b)), aIsLower ? va : vb, aIsLower ? vb : va});
}

void PhysicsWorldImpl::collectTouching() {
    touching_.clear();
    for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
        // Box2D's list also holds contacts whose boxes overlap while the shapes are still apart.
        if (c->IsTouching())
            touching_.push_back({pairKey(idOf(c->GetFixtureA()), idOf(c->GetFixtureB())), false});
    }
    for (std::uint64_t key : triggerTouching_) touching_.push_back({key, true});
    // Several pieces of one collider pair touch as one pair.
    std::sort(touching_.begin(), touching_.end());
    touching_.erase(
        std::unique(touching_.begin(), touching_.end(),
                    [](const TouchingPair& x, const TouchingPair& y) { return x.key == y.key; }),
        touching_.end());

    entered_.clear();
    exited_.clear();
    // Both ranges are in order, as set_difference needs, since previous_ is an earlier touching_.
    // With B and C touching now and A and B before, entered_ gets C and exited_ gets A.
    std::set_difference(touching_.begin(), touching_.end(), previous_.begin(), previous_.end(),
                        std::back_inserter(entered_));
    std::set_difference(previous_.begin(), previous_.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(exited_));
    // From here on previous_ is the present step's set, which deliverEvents reads for the stay
    // events.
    std::swap(previous_, touching_);
}

template <class CacheOf, class Fn>
void PhysicsWorldImpl::callListeners(const GameObject& object, CacheOf&& cacheOf, Fn& fn) {
    const auto& components = object.components();
    // Walked by index with the size read anew, as a callback may add components while the loop
    // runs.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->alive()) continue;
        CollisionListener* listener = nullptr;
        if (ListenerCache* cache = cacheOf()) {
            // The cache saves a dynamic_cast per component and event. It has one entry for each
            // component, null for those that do not listen, so indexing it with i relies on the
            // version changing whenever the list does.
            if (cache->version != object.componentsVersion()) {
                cache->version = object.componentsVersion();
                cache->byComponent.clear();
                for (const auto& each : components)
                    cache->byComponent.push_back(dynamic_cast<CollisionListener*>(each.get()));
            }
            listener = cache->byComponent[i];
        } else {
            // The record went during a callback: the object is still there.
            listener = dynamic_cast<CollisionListener*>(c);
        }
        if (listener) fn(*listener);
    }
}

// Serves the receiver's own object first, then its body's object. A receiver that is gone or no
// longer alive gets nothing, even from its body.
template <class Fn>
void PhysicsWorldImpl::notify(ColliderId receiver, Fn&& fn) {
    Collider2D* own = collider(receiver);
    if (!own || !own->alive()) return;
    const GameObject& object = own->gameObject();
    // Records are looked up anew each time: a callback may add colliders (and
    // move the records) or remove this one.
    callListeners(
        object,
        [this, receiver]() -> ListenerCache* {
            ColliderRecord* r = record(receiver);
            return r ? &r->listeners : nullptr;
        },
        fn);
    // The body is looked up after the first round, since those callbacks may have changed it. When
    // both sit on one object the second round is left out, or its listeners would be called twice.
    if (Rigidbody2D* rb = bodyOf(receiver); rb && &rb->gameObject() != &object) {
        // The slot is remembered so that the cache lookup can tell whether the record there still
        // belongs to this body; if not, the listeners are found without a cache.
        const int slot = rb->slot_;
        callListeners(
            rb->gameObject(),
            [this, rb, slot]() -> ListenerCache* {
                if (slot < 0 || static_cast<std::size_t>(slot) >= bodies_.size()) return nullptr;
                BodyRecord& b = bodies_[static_cast<std::size_t>(slot)];
                return b.component == rb ? &b.listeners : nullptr;
            },
            fn);
    }
}

void PhysicsWorldImpl::deliverEvents() {
    // Ordered by key for the binary search below; being stable, the sort keeps the earliest begin
    // of a pair first when several of its pieces began to touch.
    std::stable_sort(begins_.begin(), begins_.end(),
                     [](const ContactBegin& x, const ContactBegin& y) { return x.key < y.key; });

    auto trigger = [this](ColliderId receiver, ColliderId other,
                          void (CollisionListener::*event)(Collider2D&)) {
        Collider2D* o = collider(other);
        if (!o) return;
        // One listener may destroy the other collider, so alive() is asked again before each call.
        notify(receiver, [&](CollisionListener& l) {
            if (o->alive()) (l.*event)(*o);
        });
    };
    auto collision = [this](ColliderId receiver, ColliderId other, b2Vec2 own, b2Vec2 others) {
        Collision2D c;
        c.ownCollider = collider(receiver);
        c.otherCollider = collider(other);
        if (!c.ownCollider || !c.otherCollider) return;
        c.ownRigidbody = bodyOf(receiver);
        c.otherRigidbody = bodyOf(other);
        // Seen from the receiver: own (3, 0) and other (-1, 0) give (4, 0) before conversion, and
        // the other side is told (-4, 0).
        c.relativeVelocity = fromBox2D(own - others);
        notify(receiver, [&](CollisionListener& l) {
            if (c.otherCollider->alive()) l.onCollisionEnter2D(c);
        });
    };

    for (const TouchingPair& p : entered_) {
        const ColliderId low = lowerOf(p.key), high = higherOf(p.key);
        if (p.trigger) {
            trigger(low, high, &CollisionListener::onTriggerEnter2D);
            trigger(high, low, &CollisionListener::onTriggerEnter2D);
            continue;
        }
        auto begin =
            std::lower_bound(begins_.begin(), begins_.end(), p.key,
                             [](const ContactBegin& b, std::uint64_t key) { return b.key < key; });
        // A pair with no recorded begin is still reported, with a relative velocity of zero.
        b2Vec2 vLow{0, 0}, vHigh{0, 0};
        if (begin != begins_.end() && begin->key == p.key) {
            vLow = begin->lowVelocity;
            vHigh = begin->highVelocity;
        }
        collision(low, high, vLow, vHigh);
        collision(high, low, vHigh, vLow);
    }
    // These are the pairs touching now, so a trigger pair that has just entered gets its first
    // stay event in the same step.
    for (std::size_t i = 0; i < previous_.size(); ++i) {
        const TouchingPair p = previous_[i];
        if (!p.trigger) continue;
        trigger(lowerOf(p.key), higherOf(p.key), &CollisionListener::onTriggerStay2D);
        trigger(higherOf(p.key), lowerOf(p.key), &CollisionListener::onTriggerStay2D);
    }
    // A collider that has been removed cannot be looked up, so no exit is reported about it.
    for (const TouchingPair& p : exited_) {
        if (!p.trigger) continue;
        trigger(lowerOf(p.key), higherOf(p.key), &CollisionListener::onTriggerExit2D);
        trigger(higherOf(p.key), lowerOf(p.key), &CollisionListener::onTriggerExit2D);
    }
}

}  // namespace engine
