#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeSink.h"

namespace engine {
namespace {

constexpr float kMinimumMass = 0.0001f;

// Box2D welds corners closer than half a linear slop and asserts when fewer than
// three remain or the hull has no area; keep a margin above both.
bool isUsablePolygon(const b2Vec2* v, int count) {
    std::array<b2Vec2, b2_maxPolygonVertices> kept;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        bool unique = true;
        for (int j = 0; j < n && unique; ++j)
            unique = b2DistanceSquared(v[i], kept[static_cast<std::size_t>(j)]) >= b2_linearSlop * b2_linearSlop;
        if (unique) kept[static_cast<std::size_t>(n++)] = v[i];
    }
    if (n < 3) return false;
    // Twice the area of the hull, by Andrew's monotone chain.
    std::sort(kept.begin(), kept.begin() + n,
              [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::array<b2Vec2, 2 * b2_maxPolygonVertices> hull;
    int h = 0;
    auto turn = [](b2Vec2 o, b2Vec2 a, b2Vec2 b) { return b2Cross(a - o, b - o); };
    for (int pass = 0; pass < 2; ++pass) {
        const int start = h;
        for (int k = 0; k < n; ++k) {
            const b2Vec2 p = kept[static_cast<std::size_t>(pass == 0 ? k : n - 1 - k)];
            while (h >= start + 2 && turn(hull[static_cast<std::size_t>(h - 2)], hull[static_cast<std::size_t>(h - 1)], p) <= 0) --h;
            hull[static_cast<std::size_t>(h++)] = p;
        }
        --h;
    }
    float twiceArea = 0;
    for (int i = 0; i < h; ++i)
        twiceArea += b2Cross(hull[static_cast<std::size_t>(i)], hull[static_cast<std::size_t>((i + 1) % h)]);
    return h >= 3 && twiceArea > 2 * b2_linearSlop * b2_linearSlop;
}

// Turns a collider's local shapes into fixtures on its body.
class FixtureSink final : public ShapeSink {
public:
    FixtureSink(b2Body& body, const Affine2& toMetres, b2FixtureDef def, std::vector<b2Fixture*>& out)
        : body_(body), toMetres_(toMetres), def_(def), out_(out) {}

    void circle(Vec2 centre, float radius) override {
        const float r = radius * toMetres_.maxScale();
        if (!(r >= b2_linearSlop)) return;
        b2CircleShape shape;
        const Vec2 c = toMetres_.apply(centre);
        shape.m_p.Set(c.x, c.y);
        shape.m_radius = r;
        create(shape);
    }

    void polygon(std::span<const Vec2> corners) override {
        std::array<b2Vec2, b2_maxPolygonVertices> v;
        const int n = static_cast<int>(std::min<std::size_t>(corners.size(), v.size()));
        for (int i = 0; i < n; ++i) {
            const Vec2 p = toMetres_.apply(corners[static_cast<std::size_t>(i)]);
            v[static_cast<std::size_t>(i)].Set(p.x, p.y);
        }
        if (!isUsablePolygon(v.data(), n)) return;
        b2PolygonShape shape;
        shape.Set(v.data(), n);
        create(shape);
    }

private:
    void create(const b2Shape& shape) {
        def_.shape = &shape;
        out_.push_back(body_.CreateFixture(&def_));
    }

    b2Body& body_;
    Affine2 toMetres_;
    b2FixtureDef def_;
    std::vector<b2Fixture*>& out_;
};

class WakeBodies final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* f) override {
        f->GetBody()->SetAwake(true);
        return true;
    }
};

}  // namespace

PhysicsWorldImpl::PhysicsWorldImpl(const PhysicsWorldDef& def) : def_(def), world_(toBox2D(def.gravity)) {
    world_.SetContactListener(this);
    world_.SetContactFilter(this);
    b2BodyDef ground;
    ground_ = world_.CreateBody(&ground);
}

PhysicsWorldImpl::~PhysicsWorldImpl() = default;

void PhysicsWorldImpl::setGravity(Vec2 g) {
    def_.gravity = g;
    world_.SetGravity(toBox2D(g));
}

void PhysicsWorldImpl::step(float dt) {
    sync();
    begins_.clear();
    world_.Step(dt, def_.velocityIterations, def_.positionIterations);
    writeBack();
    collectTouching();
    deliverEvents();
}

void PhysicsWorldImpl::syncIfChanged() {
    if (pending_ || attachmentsDirty_ || Transform::changeCount() != syncedChanges_) sync();
}

void PhysicsWorldImpl::sync() {
    if (attachmentsDirty_) {
        attachmentsDirty_ = false;
        for (ColliderRecord& r : colliders_) r.resolved = false;
    }
    for (BodyRecord& b : bodies_)
        if (b.component) syncBodyPose(b);
    for (ColliderRecord& r : colliders_)
        if (r.component && r.active) syncCollider(r);
    settleMasses();
    syncedChanges_ = Transform::changeCount();
    pending_ = false;
}

void PhysicsWorldImpl::syncBodyPose(BodyRecord& r) {
    const Transform& t = r.component->transform();
    const Vec2 p = t.position().xy();
    const float rotation = t.rotation();
    if (p == r.position && rotation == r.rotation) return;
    r.body->SetTransform(toBox2D(p), rotation * kDeg2Rad);
    r.body->SetAwake(true);
    r.position = p;
    r.rotation = rotation;
    r.b2Position = r.body->GetPosition();
    r.b2Angle = r.body->GetAngle();
}

void PhysicsWorldImpl::writeBack() {
    for (BodyRecord& r : bodies_) {
        if (!r.component || !r.body->IsEnabled()) continue;
        const b2Vec2 p = r.body->GetPosition();
        const float a = r.body->GetAngle();
        if (p == r.b2Position && a == r.b2Angle) continue;
        Transform& t = r.component->transform();
        const Vec2 world = fromBox2D(p);
        t.setPosition({world.x, world.y, t.position().z});
        t.setRotation(a * kRad2Deg);
        r.position = t.position().xy();
        r.rotation = t.rotation();
        r.b2Position = p;
        r.b2Angle = a;
    }
}

bool PhysicsWorldImpl::chainMatches(const ColliderRecord& r, Affine2& shape) const {
    const Transform* anchor = r.body >= 0 ? &bodies_[static_cast<std::size_t>(r.body)].component->transform() : nullptr;
    Affine2 m;
    std::size_t i = 0;
    for (const Transform* t = &r.component->transform(); t != anchor; t = t->parent(), ++i) {
        if (!t || i >= r.chain.size() || r.chain[i] != t) return false;
        m = m.then(Affine2::local(*t));
    }
    if (i != r.chain.size()) return false;
    if (anchor) m = m.then(Affine2::scaling(anchor->lossyScale().xy()));
    shape = m;
    return true;
}

void PhysicsWorldImpl::resolve(ColliderRecord& r) {
    Rigidbody2D* rb = r.component->attachedRigidbody();
    const int body = rb ? rb->slot_ : -1;
    if (body != r.body) {
        destroyFixtures(r);
        r.body = body;
        r.shapeDirty = true;
    }
    const Transform* anchor = body >= 0 ? &rb->transform() : nullptr;
    r.chain.clear();
    for (const Transform* t = &r.component->transform(); t != anchor; t = t->parent()) r.chain.push_back(t);
    r.resolved = true;
}

void PhysicsWorldImpl::syncCollider(ColliderRecord& r) {
    Affine2 shape;
    if (!r.resolved || !chainMatches(r, shape)) {
        resolve(r);
        chainMatches(r, shape);
    }
    if (r.shapeDirty || !(shape == r.shape)) rebuild(r, shape);
}

void PhysicsWorldImpl::rebuild(ColliderRecord& r, const Affine2& shape) {
    destroyFixtures(r);
    r.shape = shape;
    r.shapeDirty = false;
    const Collider2D& c = *r.component;
    b2Body* anchor = ground_;
    PhysicsMaterial2D material;
    if (r.body >= 0) {
        const BodyRecord& b = bodies_[static_cast<std::size_t>(r.body)];
        anchor = b.body;
        material = b.component->sharedMaterial();
        massDirty_.push_back(r.body);
    }
    if (c.sharedMaterial()) material = *c.sharedMaterial();

    b2FixtureDef def;
    def.friction = material.friction;
    def.restitution = material.bounciness;
    def.restitutionThreshold = def_.velocityThreshold * kMetresPerUnit;
    def.density = 1;
    def.isSensor = c.isTrigger();
    def.userData.pointer = makeId(r);
    FixtureSink sink(*anchor, shape.then(Affine2::scaling({kMetresPerUnit, kMetresPerUnit})), def, r.fixtures);
    c.buildShapes(sink);

    // Box2D updates no contact between bodies that all sleep: a new fixture on a
    // sleeping body, or a static one beside sleeping bodies, would never touch.
    if (anchor != ground_) {
        anchor->SetAwake(true);
        return;
    }
    WakeBodies wake;
    for (b2Fixture* f : r.fixtures) world_.QueryAABB(&wake, f->GetAABB(0));
}

void PhysicsWorldImpl::destroyFixtures(ColliderRecord& r) {
    if (r.fixtures.empty()) return;
    for (b2Fixture* f : r.fixtures) f->GetBody()->DestroyFixture(f);
    r.fixtures.clear();
    if (r.body >= 0) massDirty_.push_back(r.body);
}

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
    // The fixtures give the centre and the spread (density 1); the mass is ours.
    b.ResetMassData();
    b2MassData shapes;
    b.GetMassData(&shapes);
    b2MassData wanted;
    wanted.mass = std::max(r.component->mass(), kMinimumMass);
    wanted.center = shapes.center;
    wanted.I = 0;
    const float r2 = b2Dot(shapes.center, shapes.center);
    const float aroundCentre = shapes.I - shapes.mass * r2;
    if (shapes.mass > 0 && aroundCentre > 0) {
        wanted.I = aroundCentre * (wanted.mass / shapes.mass) + wanted.mass * r2;
        // Box2D asserts on what it derives from this; a rounding to nothing means no turning.
        if (!(wanted.I - wanted.mass * r2 > 0)) wanted.I = 0;
    }
    b.SetMassData(&wanted);
}

int PhysicsWorldImpl::addBody(Rigidbody2D& component) {
    int slot;
    if (!freeBodies_.empty()) {
        slot = freeBodies_.back();
        freeBodies_.pop_back();
    } else {
        slot = static_cast<int>(bodies_.size());
        bodies_.emplace_back();
    }
    const Transform& t = component.transform();
    b2BodyDef def;
    def.type = component.isKinematic() ? b2_kinematicBody : b2_dynamicBody;
    def.position = toBox2D(t.position().xy());
    def.angle = t.rotation() * kDeg2Rad;
    def.linearVelocity = toBox2D(component.velocity_);
    def.angularVelocity = component.angularVelocity_ * kDeg2Rad;
    def.linearDamping = component.drag();
    def.angularDamping = component.angularDrag();
    def.gravityScale = component.gravityScale();
    def.enabled = false;  // onEnable switches it on

    BodyRecord& r = bodies_[static_cast<std::size_t>(slot)];
    r.component = &component;
    r.body = world_.CreateBody(&def);
    r.position = t.position().xy();
    r.rotation = t.rotation();
    r.b2Position = r.body->GetPosition();
    r.b2Angle = r.body->GetAngle();
    attachmentsDirty_ = true;
    component.slot_ = slot;
    applyMass(slot);
    return slot;
}

void PhysicsWorldImpl::removeBody(int slot) {
    for (ColliderRecord& r : colliders_) {
        if (!r.component || r.body != slot) continue;
        destroyFixtures(r);
        r.body = -1;
        r.resolved = false;
        r.shapeDirty = true;
    }
    std::erase(massDirty_, slot);
    BodyRecord& r = bodies_[static_cast<std::size_t>(slot)];
    world_.DestroyBody(r.body);
    r = BodyRecord{};
    freeBodies_.push_back(slot);
    attachmentsDirty_ = true;
}

void PhysicsWorldImpl::materialChanged(int slot) {
    for (ColliderRecord& r : colliders_)
        if (r.component && r.body == slot) r.shapeDirty = true;
    pending_ = true;
}

ColliderId PhysicsWorldImpl::makeId(const ColliderRecord& r) const {
    return r.generation << kSlotBits | static_cast<std::uint32_t>(&r - colliders_.data());
}

ColliderId PhysicsWorldImpl::addCollider(Collider2D& component) {
    std::uint32_t slot;
    if (!freeColliders_.empty()) {
        slot = freeColliders_.back();
        freeColliders_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(colliders_.size());
        colliders_.emplace_back();
    }
    ColliderRecord& r = colliders_[slot];
    r.component = &component;
    r.active = false;
    r.resolved = false;
    r.shapeDirty = true;
    r.body = -1;
    return makeId(r);
}

void PhysicsWorldImpl::removeCollider(ColliderId id) {
    ColliderRecord* r = record(id);
    if (!r) return;
    destroyFixtures(*r);
    std::erase_if(ignored_, [id](std::uint64_t key) { return lowerOf(key) == id || higherOf(key) == id; });
    const std::uint32_t next = (r->generation + 1) & (~0u >> kSlotBits);
    *r = ColliderRecord{};
    r->generation = next == 0 ? 1 : next;
    freeColliders_.push_back(id & kSlotMask);
    settleMasses();
}

void PhysicsWorldImpl::setColliderActive(ColliderId id, bool active) {
    ColliderRecord* r = record(id);
    if (!r) return;
    r->active = active;
    if (active) {
        r->shapeDirty = true;
        pending_ = true;
    } else {
        destroyFixtures(*r);
        settleMasses();
    }
}

void PhysicsWorldImpl::markShapeDirty(ColliderId id) {
    if (ColliderRecord* r = record(id)) {
        r->shapeDirty = true;
        pending_ = true;
    }
}

ColliderRecord* PhysicsWorldImpl::record(ColliderId id) {
    const std::uint32_t slot = id & kSlotMask;
    if (slot >= colliders_.size()) return nullptr;
    ColliderRecord& r = colliders_[slot];
    return r.component && makeId(r) == id ? &r : nullptr;
}

const ColliderRecord* PhysicsWorldImpl::record(ColliderId id) const {
    return const_cast<PhysicsWorldImpl*>(this)->record(id);
}

Collider2D* PhysicsWorldImpl::collider(ColliderId id) const {
    const ColliderRecord* r = record(id);
    return r ? r->component : nullptr;
}

Rigidbody2D* PhysicsWorldImpl::bodyOf(ColliderId id) const {
    const ColliderRecord* r = record(id);
    return r && r->body >= 0 ? bodies_[static_cast<std::size_t>(r->body)].component : nullptr;
}

}  // namespace engine
