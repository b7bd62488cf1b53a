// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One figure of the play field: a rigid body with a solid collider and a
// trigger outline (each on its own child object), four sprites and a face. It
// owns its size and the size animation, its mass, the pushes it receives, its
// reactions to contacts, swallowing another figure, and the gentle separation
// from figures it was placed on top of.

#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "audio/SoundCatalogue.h"
#include "common/FigureType.h"
#include "common/Pooled.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/FigureSizes.h"
#include "play/Overlap.h"
#include "play/SolidDetail.h"

class FigurePaint;
class Face;

class Figure : public Pooled, public engine::CollisionListener {
public:
    using CollisionHandler = std::function<void(Figure*, const engine::Collision2D&)>;
    using SwallowHandler = std::function<void(Figure*)>;

    CollisionHandler onFigureCollision;
    SwallowHandler onSwallowComplete;

    engine::Rigidbody2D* body = nullptr;
    engine::Collider2D* solidCollider = nullptr;
    // The solid collider's levels of detail, coarsest first, when it is a polygon
    // collider; none: its shape is right at every size (a circle).
    std::shared_ptr<const std::vector<SolidDetail>> solidDetails;
    engine::PolygonCollider2D* trigger = nullptr;
    // Set by the figure's template: every figure has its looks.
    FigurePaint* paint = nullptr;
    Face* face = nullptr;
    FigureType type = FigureType::Circle;
    engine::TemplateRef explosionTemplate;
    engine::TemplateRef faceTemplate;
    // The run's size rules, handed down by the play controller; none: no thresholds.
    const FigureSizes* sizes = nullptr;

    bool canSwallow() const { return canSwallow_; }
    void setCanSwallow(bool value) { canSwallow_ = value; }
    std::vector<Overlap>& overlaps() { return overlaps_; }
    engine::Vec2 size() const { return size_; }
    void setSizeAtOnce(engine::Vec2 value) { size_ = value; }

    // Applies a size to the sprites, the face, both colliders and the mass at
    // once; the solid collider takes the level of detail the size asks for.
    void applySize(engine::Vec2 val);
    void setSize(engine::Vec2 size);
    // Grows by the other figure's area.
    void growBy(Figure* other);
    // Halves the area (fading the pattern out).
    void halve();
    bool canSplit() const;

    // Pushes the body unless the vector is (nearly) zero or not finite.
    void addImpulse(engine::Vec2 impulse);
    void addImpulse(engine::Vec2 impulse, engine::ForceMode2D forceMode);

    // Kinematic, at rest and with its solid collider off: a parked figure, or one being swallowed.
    void freeze();
    void addOverlap(Figure* other);
    // Forgets every overlap record on both sides and lets each pair collide again.
    void clearOverlaps();
    // Starts swallowing the other figure (its size was already added to this one).
    void swallow(Figure* swallowed);
    // Takes size, place, rotation and kinematic state of another figure, shown at once.
    void copyFrom(Figure* source);
    // The figure's hit distance from a touch (screen pixels): 0 when the touch lies on it,
    // infinite when the ray misses it (its colliders off: being swallowed). Either way a
    // miss neither touches nor pushes it.
    float hitDistance(engine::Vec2 touchPos) const;
    void explode();
    SoundId sound() const;
    void makeFace();
    // A parked figure neither draws, animates nor looks: its sprites and its face
    // are switched off, keeping their state for its return. Its body and colliders
    // are as the pool leaves them.
    void setParked(bool parked);

    void start() override;
    void onCollisionEnter2D(const engine::Collision2D& col) override;
    void onTriggerStay2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

private:
    // The height of the scene's view, the unit of every push.
    float viewHeight() const;
    void animateToSize();
    void onSizeReached();
    void updateFaceKind();
    void ignoreCollision(engine::Collider2D* col1, engine::Collider2D* col2, bool flag);
    void fitSolidDetail(float size);
    void onSwallowed(Figure* swallowed);

    engine::Vec2 size_;
    std::size_t solidLevel_ = std::numeric_limits<std::size_t>::max();  // none set yet
    std::vector<Overlap> overlaps_;
    bool canSwallow_ = false;
    float lastWallBuzz_ = -std::numeric_limits<float>::infinity();  // fixed-step clock
};
