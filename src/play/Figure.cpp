// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/Figure.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

#include "audio/AudioController.h"
#include "common/ScreenPan.h"
#include "common/View.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/DeviceActions.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "looks/Face.h"
#include "looks/FigurePaint.h"
#include "looks/FigureSprites.h"
#include "play/OutlineOverlap.h"
#include "play/PushVector.h"
#include "play/WallFlash.h"

namespace {

// Times are in seconds; the two speeds are compared with the relative velocity of a collision.
constexpr float kSizeAnimationTime = 0.75f;
constexpr float kSwallowTime = 0.2f;
constexpr float kSwallowReportSpeed = 50;
constexpr float kSoundSpeed = 200;
constexpr float kWallBuzzRepeatGuard = 0.1f;

// A size as the size rules compare it: ten-thousandths, truncated.
std::int32_t quantised(float v) {
    // 0.50004 becomes 5000, the same as 0.5, so tiny rounding differences do not decide a size
    // rule.
    return static_cast<std::int32_t>(v * 10000);
}

void setSpriteScale(const engine::Ref<engine::AtlasSprite>& sprite, engine::Vec2 v,
                    float multiple) {
    if (engine::AtlasSprite* s = sprite.get())
        s->transform().setLocalScale({v.x * multiple, v.y * multiple, 1});
}

}  // namespace

// The record keeps the object of the other figure's solid collider, because the trigger callbacks
// find their record by comparing it with the object of the collider they are given.
Overlap::Overlap(engine::Vec2 separation, Figure* figure)
    : velocity(separation),
      otherObject(&figure->solidCollider->gameObject()),
      other(figure),
      timeRecorded(engine::Time::fixedTime()) {}

void Figure::start() {
    // Only a size that is still practically zero is taken from the body sprite; one set earlier
    // stays.
    if (size_.sqrMagnitude() < 1e-10f && paint->bodySprite) {
        const engine::Vec3 s = paint->bodySprite->transform().localScale();
        size_ = {s.x, s.y};
    }
}

// --- size -----------------------------------------------------------------

void Figure::applySize(engine::Vec2 val) {
    // This draws the size `val` and fits the colliders and mass to it, but leaves size_ alone.
    // During a size animation it runs for every step, with size_ already at the final value.
    FigurePaint* looks = paint;
    setSpriteScale(looks->bodySprite, val, kBodySpriteScale);
    setSpriteScale(looks->spotSprite, val, kSpotSpriteScale);
    setSpriteScale(looks->patternSprite, val, kPatternSpriteScale);
    setSpriteScale(looks->borderSprite, val, kBorderSpriteScale);
    // z stays 1 so that the face's parts keep their depth order.
    const engine::Vec3 local{val.x, val.y, 1};
    if (face) face->transform().setLocalScale(local);
    solidCollider->transform().setLocalScale(local);
    fitSolidDetail(val.x);
    trigger->transform().setLocalScale(local);
    // The mass grows in proportion to the width: size 1 gives 1.96, size 0.5 gives 0.98. The
    // pushes are worked out from this mass.
    body->setMass(2 * val.x * kBodySpriteScale);
    updateFaceKind();
}

// By the size in the field's units: the narrow-screen scale only makes the
// figure smaller on the screen, and its collider stray less.
void Figure::fitSolidDetail(float size) {
    if (!solidDetails || solidDetails->empty()) return;
    const std::vector<SolidDetail>& levels = *solidDetails;
    // The last level is the fallback when none strays little enough at this size.
    std::size_t level = levels.size() - 1;
    // The first level that fits wins, so the order of the list decides. A level's stray grows with
    // the size, so a figure may need another level as it grows.
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i].strays * std::abs(size) <= kSolidStrayLimit) {
            level = i;
            break;
        }
    // applySize comes here at every animation step; the paths are rebuilt only when the level
    // changes.
    if (level == solidLevel_) return;
    auto* polygon = dynamic_cast<engine::PolygonCollider2D*>(solidCollider);
    if (!polygon) return;
    // Stored only once the collider is known to be a polygon, so the level always tells which
    // paths were set.
    solidLevel_ = level;
    const auto& pieces = levels[level].pieces;
    polygon->setPathCount(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) polygon->setPath(i, pieces[i]);
}

void Figure::animateToSize() {
    // A running size animation would otherwise go on writing its own scale beside the new one.
    engine::Tween::stop(gameObject());
    // The animation starts from the scale drawn now, not from the last target, so a change in the
    // middle of an animation continues from what is on the screen.
    const engine::Vec3 drawn = paint->bodySprite->transform().localScale();
    engine::Tween::valueTo(gameObject(), engine::Vec2{drawn.x, drawn.y}, size_,
                           {.time = kSizeAnimationTime, .onComplete = [this] { onSizeReached(); }},
                           [this](engine::Vec2 v) { applySize(v); });
}

void Figure::onSizeReached() {
    updateFaceKind();
}

void Figure::updateFaceKind() {
    if (!face) return;
    // Without size rules the limit is 0, and a figure of any ordinary size gets the normal face.
    const float smallFace = sizes ? sizes->smallFace().x : 0;
    // The test uses the target size_, not the drawn one, so the face kind changes as soon as an
    // animation starts to draw. A size equal to the limit counts as small.
    face->setFaceKind(quantised(smallFace) >= quantised(size_.x) ? FaceKind::Small
                                                                 : FaceKind::Normal);
}

void Figure::setSize(engine::Vec2 size) {
    size_ = size;
    animateToSize();
}

void Figure::growBy(Figure* other) {
    const float own = size_.x, added = other->size_.x;
    // The areas add up, not the sides: sizes 0.3 and 0.4 give 0.5. The result is the same in x and
    // y, taken from the x sizes alone.
    size_ = engine::Vec2{1, 1} * std::sqrt(own * own + added * added);
    animateToSize();
}

void Figure::halve() {
    paint->showPattern(false);
    // Dividing each side by the square root of 2 halves the area: size 1 becomes about 0.707. Two
    // such halves joined by growBy give the old size again.
    size_ = size_ / std::numbers::sqrt2_v<float>;
    animateToSize();
}

bool Figure::canSplit() const {
    // The size must be strictly above the smallest one; a figure exactly at it cannot split.
    return quantised(sizes ? sizes->smallest().x : 0) < quantised(size_.x);
}

// --- pushes and pairs -----------------------------------------------------

float Figure::viewHeight() const {
    return scene().service<View>().size().y;
}

void Figure::addImpulse(engine::Vec2 impulse) {
    addImpulse(impulse, engine::ForceMode2D::Impulse);
}

void Figure::addImpulse(engine::Vec2 impulse, engine::ForceMode2D forceMode) {
    // A bad number must never reach the physics.
    if (impulse.sqrMagnitude() < 1e-10f || !engine::isFinite(impulse)) return;
    body->addForce(impulse, forceMode);
}

void Figure::ignoreCollision(engine::Collider2D* col1, engine::Collider2D* col2, bool flag) {
    // The pair is changed only when its state differs, so repeated calls do no work in the
    // physics.
    if (engine::Physics2D::getIgnoreCollision(*col1, *col2) == flag) return;
    engine::Physics2D::ignoreCollision(*col1, *col2, flag);
}

// While two figures overlap, their solid colliders ignore each other and the trigger callbacks
// push them apart by force. The record is made on this figure only, once per other figure.
void Figure::addOverlap(Figure* other) {
    for (const Overlap& r : overlaps_)
        if (r.other == other) return;
    const engine::Vec2 v =
        pushVector(transform().position().xy(), other->transform().position().xy(),
                   body->mass() * 0.5f, 0, viewHeight());
    overlaps_.emplace_back(v, other);
    ignoreCollision(solidCollider, other->solidCollider, true);
}

void Figure::clearOverlaps() {
    // Both sides are undone: the solids collide again, and the other figure drops its record of
    // this one, so it keeps no pointer to it. The list is emptied only after the loop that reads
    // it.
    for (const Overlap& r : overlaps_) {
        ignoreCollision(solidCollider, r.other->solidCollider, false);
        std::erase_if(r.other->overlaps_, [this](const Overlap& o) { return o.other == this; });
    }
    overlaps_.clear();
}

void Figure::onTriggerStay2D(engine::Collider2D& other) {
    for (auto it = overlaps_.rbegin(); it != overlaps_.rend(); ++it) {
        if (it->otherObject != &other.gameObject()) continue;
        // The push is worked out afresh from the present positions, so it follows the figures as
        // they move; the one stored in the record is not used here.
        const engine::Vec2 push =
            pushVector(transform().position().xy(), it->otherObject->transform().position().xy(),
                       body->mass() * 0.5f, 0, viewHeight());
        if (engine::isFinite(push)) body->addForce(push, engine::ForceMode2D::Force);
        return;
    }
}

void Figure::onTriggerExit2D(engine::Collider2D& other) {
    // Going from the back keeps the indexes still to come valid when a record is erased.
    for (std::size_t i = overlaps_.size(); i-- > 0;) {
        const Overlap& r = overlaps_[i];
        // A record stays only if it belongs to another object and the outlines still overlap. One
        // exit therefore also clears records of other figures that have moved apart meanwhile.
        if (r.otherObject != &other.gameObject() &&
            OutlineOverlap::overlaps(*trigger, *r.other->trigger))
            continue;
        ignoreCollision(solidCollider, r.other->solidCollider, false);
        overlaps_.erase(overlaps_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// --- swallowing and copying -----------------------------------------------

void Figure::freeze() {
    body->setKinematic(true);
    // A kinematic body keeps its velocity: a frozen figure moves only where it is put.
    body->setVelocity({});
    body->setAngularVelocity(0);
    // With the solid collider off, nothing bumps into the figure; copyFrom turns it on again.
    solidCollider->gameObject().setActive(false);
}

void Figure::swallow(Figure* swallowed) {
    swallowed->freeze();
    // freeze() switches off only the solid collider, so the trigger is switched off here as well.
    swallowed->trigger->gameObject().setActive(false);
    engine::Transform& t = swallowed->transform();
    t.setParent(&transform(), true);
    const engine::Vec3 local = t.localPosition();
    // Nearer means a lower z, so 0.1 puts the swallowed figure behind this one while it slides to
    // the centre.
    t.setLocalPosition({local.x, local.y, 0.1f});
    engine::Tween::moveTo(swallowed->gameObject(), engine::AxisValues{.x = 0, .y = 0},
                          engine::Space::Local,
                          {.time = kSwallowTime,
                           .onComplete = [this, swallowed] { onSwallowed(swallowed); },
                           .callbackTarget = gameObject()});
}

void Figure::onSwallowed(Figure* swallowed) {
    if (onSwallowComplete) onSwallowComplete(swallowed);
}

void Figure::copyFrom(Figure* source) {
    solidCollider->gameObject().setActive(true);
    size_ = source->size_;
    transform().setPosition(source->transform().position());
    transform().setEulerAngles(source->transform().eulerAngles());
    body->setKinematic(source->body->isKinematic());
    // The size is applied at once, without an animation, so the copy matches the source's size_
    // even if the source is still being animated towards it.
    applySize(size_);
}

// --- touch, effects, sounds -----------------------------------------------

float Figure::hitDistance(engine::Vec2 touchPos) const {
    const engine::Camera* camera = engine::Camera::main();
    // Without a camera the distance is 0, the value of a direct hit; a miss gives infinity, so
    // callers can compare distances without a special case.
    if (!camera) return 0;
    const engine::Vec2 w = camera->screenToWorldPoint({touchPos.x, touchPos.y, 0}).xy();
    // The ray runs from the touched point towards the figure's centre.
    const engine::Vec2 direction = transform().position().xy() - w;
    // The nearest hit on the figure's own colliders is the first of the figure's
    // hits along the whole ray; testing just those two keeps a touch linear in
    // the number of figures.
    std::optional<float> nearest;
    for (const engine::Collider2D* c : {solidCollider, static_cast<engine::Collider2D*>(trigger)})
        if (const auto hit = engine::Physics2D::raycast(*c, w, direction);
            hit && (!nearest || hit->distance < *nearest))
            nearest = hit->distance;
    return nearest.value_or(std::numeric_limits<float>::infinity());
}

void Figure::explode() {
    if (explosionTemplate) scene().instantiate(*explosionTemplate, transform().position());
}

SoundId Figure::sound() const {
    switch (type) {
        case FigureType::Circle:
            return SoundId::Circle;
        case FigureType::Heart:
            return SoundId::Heart;
        case FigureType::Triangle:
            return SoundId::Triangle;
        case FigureType::Square:
            return SoundId::Square;
        case FigureType::Star:
            return SoundId::Star;
        case FigureType::Bean:
            return SoundId::Bean;
        case FigureType::Flower:
            return SoundId::Flower;
    }
    // Reached only for a value outside the listed types.
    return SoundId::All;
}

void Figure::makeFace() {
    if (!faceTemplate) return;
    engine::GameObject& faceObject = scene().instantiate(*faceTemplate, &transform());
    face = faceObject.getComponent<Face>();
    // The border sprite, the frontmost of the four, lies at z -0.00003, so -0.0002 puts the face
    // in front of it and still within the 0.001 between figures.
    faceObject.transform().setLocalPosition({0, 0, -0.0002f});
}

void Figure::setParked(bool parked) {
    // Only the sprites and the face are switched; the body and the colliders stay as they are.
    for (const engine::Ref<engine::AtlasSprite>* sprite :
         {&paint->bodySprite, &paint->spotSprite, &paint->patternSprite, &paint->borderSprite})
        if (engine::AtlasSprite* s = sprite->get()) s->gameObject().setActive(!parked);
    if (face) face->gameObject().setActive(!parked);
}

void Figure::onCollisionEnter2D(const engine::Collision2D& col) {
    engine::GameObject& other = col.otherCollider->gameObject();
    // While a pattern shows, a wall hit buzzes and flashes that wall; a figure
    // rattling along a wall does so once per guard time, not on every contact.
    const engine::AtlasSprite* pattern = paint->patternSprite.get();
    const bool hitsBorder = scene().layerName(other.layer()) == "Border";
    // The alpha is tested, not the pattern number, so a pattern that is still fading out counts as
    // showing.
    if (pattern && pattern->color().a != 0 && hitsBorder &&
        engine::Time::fixedTime() - lastWallBuzz_ > kWallBuzzRepeatGuard) {
        lastWallBuzz_ = engine::Time::fixedTime();
        engine::DeviceActions::current().vibrate();
        if (auto* flash = other.getComponent<WallFlash>()) flash->show();
    }

    if (face && face->isLaughing())
        addImpulse(col.relativeVelocity * -0.25f, engine::ForceMode2D::Impulse);

    const float speed = col.relativeVelocity.magnitude();
    // Wall hits are not filtered out here, so the handler must tell from `col` what was hit.
    if (canSwallow_ && onFigureCollision && speed > kSwallowReportSpeed)
        onFigureCollision(this, col);

    if (speed < kSoundSpeed) return;
    // A knock on a side wall is heard at that wall, any other where the figure is.
    // The controller spaces out repeats, so a figure rattling along a wall is heard
    // once in a while.
    const bool sideWall =
        hitsBorder && std::abs(col.relativeVelocity.x) > std::abs(col.relativeVelocity.y);
    const float pan =
        sideWall ? (col.relativeVelocity.x > 0 ? 1.0f : -1.0f) : screenPan(transform().position());
    if (auto* audio = scene().findService<AudioController>())
        audio->playSoundEffect(sound(), {.pan = pan});
}
