/*
 * Runs a single figure: its size, the pushes on it, its overlaps, swallowing, touch distance and
 * collision sounds. The stored spriteItemScale is the size the figure is heading for; size changes
 * set it at once, and a tween then carries sprites, face, colliders and mass there through
 * OnScaleUpdate. Overlapping figures ignore each other's solid colliders and are pushed apart by
 * trigger callbacks until they separate. Swallowing starts with a collision reported through a
 * callback, goes on in IncreaseSize and AddAbsorbObject, and ends with a second callback once the
 * swallowed figure reaches the centre.
 */
#include "play/ItemPhysics.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "audio/AudioController.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/DeviceActions.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "looks/FaceController.h"
#include "looks/ItemColorController.h"
#include "looks/ItemSprites.h"
#include "play/CheckIntersection.h"
#include "play/Game_General.h"

namespace {

constexpr float kSizeAnimationTime = 0.75f;
constexpr float kSwallowTime = 0.2f;
// Both limits apply to the relative speed of a contact: at 120 two figures can swallow each other
// but make no collision sound.
constexpr float kAbsorbReportSpeed = 50;
constexpr float kSoundSpeed = 200;
constexpr float kSoundRepeatGuard = 0.1f;

// A size as the size rules compare it: ten-thousandths, truncated.
std::int32_t Quantised(float v) {
    // Small rounding differences from repeated division mostly vanish this way: 0.70711 and
    // 0.70714 both become 7071.
    return static_cast<std::int32_t>(v * 10000);
}

void SetScale(const engine::Ref<engine::AtlasSprite>& sprite, engine::Vec2 v, float multiple) {
    if (engine::AtlasSprite* s = sprite.get())
        s->transform().setLocalScale({v.x * multiple, v.y * multiple, 1});
}

}  // namespace

ItemPentrationStruct::ItemPentrationStruct(engine::Vec2 _pentrationVelocity,
                                           ItemPhysics* _pentrationScript)
    : pentrationVelocity(_pentrationVelocity),
      pentrationObj(&_pentrationScript->selfCollider->gameObject()),
      pentrationScript(_pentrationScript),
      timeStayColision(engine::Time::fixedTime()) {}

void ItemPhysics::StartItemScale(engine::Vec2 value) {
    startItemScale = value;
    // Only the first size sets the limits; later calls change the start size alone. The minimum is
    // the start size divided by the square root of two three times: 1, 0.7071, 0.5, 0.3536, so a
    // figure can be split three times. The face limit is a hair above half, so that a figure split
    // twice falls under it.
    if (minItemScale.sqrMagnitude() < 1e-10f) {
        minItemScale = value / 2.828427f;
        faceNormalItemScale = value / 1.9999999f;
    }
}

void ItemPhysics::ResetForNewRun() {
    // Clearing the minimum is what lets the next StartItemScale set both limits again.
    startItemScale = minItemScale = faceNormalItemScale = {};
}

void ItemPhysics::start() {
    // A size given before this point is kept; otherwise it is taken from the sprite as it stands.
    if (spriteItemScale.sqrMagnitude() < 1e-10f && script_ItemColorController &&
        script_ItemColorController->selfSprite) {
        const engine::Vec3 s = script_ItemColorController->selfSprite->transform().localScale();
        spriteItemScale = {s.x, s.y};
    }
}

// --- size -----------------------------------------------------------------

void ItemPhysics::OnScaleUpdate(engine::Vec2 val) {
    // Applies a size to everything that shows or collides, without touching the stored
    // spriteItemScale. The tween calls it for each step, and callers that want no animation call
    // it directly.
    ItemColorController* looks = script_ItemColorController;
    SetScale(looks->selfSprite, val, kBodySpriteScale);
    SetScale(looks->spotSprite, val, kSpotSpriteScale);
    SetScale(looks->patternSprite, val, kPatternSpriteScale);
    SetScale(looks->borderSprite, val, kBorderSpriteScale);
    // z stays 1 so that the face's parts keep their depth order.
    const engine::Vec3 local{val.x, val.y, 1};
    if (script_FaceController) script_FaceController->transform().setLocalScale(local);
    selfCollider->transform().setLocalScale(local);
    selfTriger->transform().setLocalScale(local);
    // The mass grows with the width, not the area: half the width gives half the mass.
    selfRig2D->setMass(2 * val.x * kBodySpriteScale);
    CheckFaceType();
}

void ItemPhysics::UpdateScale() {
    // A size change still running is stopped first, or two tweens would write the size in turn.
    // The new one starts from the drawn size, so an interrupted change goes on without a jump.
    engine::Tween::stop(gameObject());
    const engine::Vec3 drawn = script_ItemColorController->selfSprite->transform().localScale();
    engine::Tween::valueTo(
        gameObject(), engine::Vec2{drawn.x, drawn.y}, spriteItemScale,
        {.time = kSizeAnimationTime, .onComplete = [this] { OnScaleComplete(); }},
        [this](engine::Vec2 v) { OnScaleUpdate(v); });
}

void ItemPhysics::OnScaleComplete() {
    CheckFaceType();
}

void ItemPhysics::CheckFaceType() {
    if (!script_FaceController) return;
    // Compares the stored size, not the drawn one, so the face switches as the tween begins. With
    // a start size of 1 the small face shows from 0.5 down.
    script_FaceController->CurrentFaceType(Quantised(faceNormalItemScale.x) >=
                                                   Quantised(spriteItemScale.x)
                                               ? FaceController::FACE_TYPE::mini
                                               : FaceController::FACE_TYPE::normal);
}

void ItemPhysics::SetSize(engine::Vec2 size) {
    spriteItemScale = size;
    UpdateScale();
}

void ItemPhysics::IncreaseSize(ItemPhysics* absorbItem) {
    const float own = spriteItemScale.x, other = absorbItem->spriteItemScale.x;
    // The areas add up: sizes 0.6 and 0.8 give the root of 0.36 + 0.64, which is 1.
    spriteItemScale = engine::Vec2{1, 1} * std::sqrt(own * own + other * other);
    UpdateScale();
}

void ItemPhysics::DecreaseSize() {
    script_ItemColorController->PatternShow(false);
    // Halves the area, since the two halves of a split share it.
    spriteItemScale = spriteItemScale / 1.4142135f;
    UpdateScale();
}

bool ItemPhysics::IsCanDisintegrationBySize() const {
    // Strictly smaller, so a figure exactly at the minimum can't be split: 3535 is not below 3535.
    return Quantised(minItemScale.x) < Quantised(spriteItemScale.x);
}

// --- pushes and pairs -----------------------------------------------------

void ItemPhysics::AddImpulse(engine::Vec2 impulse) {
    AddImpulse(impulse, engine::ForceMode2D::Impulse);
}

void ItemPhysics::AddImpulse(engine::Vec2 impulse, engine::ForceMode2D forceMode) {
    // A bad number must never reach the physics.
    if (impulse.sqrMagnitude() < 1e-10f || !engine::isFinite(impulse)) return;
    selfRig2D->addForce(impulse, forceMode);
}

bool ItemPhysics::Physics2DIgnoreCollision(engine::Collider2D* col1, engine::Collider2D* col2,
                                           bool flag) {
    // The setting belongs to the pair, and both figures ask for it; the second call finds it done
    // and returns false.
    if (engine::Physics2D::getIgnoreCollision(*col1, *col2) == flag) return false;
    engine::Physics2D::ignoreCollision(*col1, *col2, flag);
    return true;
}

// Calling it again for the same figure changes nothing, so a pair has at most one record on each
// side.
void ItemPhysics::AddPentrationObject(ItemPhysics* _pentrationScript) {
    for (const ItemPentrationStruct& r : list_PentrationObjects)
        if (r.pentrationScript == _pentrationScript) return;
    const engine::Vec2 v = Game_General::GetImpulse(transform().position().xy(),
                                                    _pentrationScript->transform().position().xy(),
                                                    selfRig2D->mass() * 0.5f, 0);
    list_PentrationObjects.emplace_back(v, _pentrationScript);
    // The solid colliders stop meeting, so the overlap isn't forced apart at once; the triggers
    // stay active to push gently and to notice the separation.
    Physics2DIgnoreCollision(selfCollider, _pentrationScript->selfCollider, true);
}

void ItemPhysics::onTriggerStay2D(engine::Collider2D& other) {
    for (auto it = list_PentrationObjects.rbegin(); it != list_PentrationObjects.rend(); ++it) {
        if (it->pentrationObj != &other.gameObject()) continue;
        // Worked out anew from the current positions. With the mass as a factor the acceleration
        // is H × 0.5 for any figure.
        const engine::Vec2 push = Game_General::GetImpulse(
            transform().position().xy(), it->pentrationObj->transform().position().xy(),
            selfRig2D->mass() * 0.5f, 0);
        if (engine::isFinite(push)) selfRig2D->addForce(push, engine::ForceMode2D::Force);
        return;
    }
}

void ItemPhysics::onTriggerExit2D(engine::Collider2D& other) {
    // Runs backwards because erasing shifts the later entries.
    for (std::size_t i = list_PentrationObjects.size(); i-- > 0;) {
        const ItemPentrationStruct& r = list_PentrationObjects[i];
        // The record of the figure that has just left goes, and so does any other whose triggers
        // no longer overlap. Only a different figure that still overlaps is kept.
        if (r.pentrationObj != &other.gameObject() &&
            CheckIntersection::Check(*selfTriger, *r.pentrationScript->selfTriger))
            continue;
        Physics2DIgnoreCollision(selfCollider, r.pentrationScript->selfCollider, false);
        list_PentrationObjects.erase(list_PentrationObjects.begin() +
                                     static_cast<std::ptrdiff_t>(i));
    }
}

// --- swallowing and copying -----------------------------------------------

void ItemPhysics::Freeze() {
    selfRig2D->setKinematic(true);
    // A kinematic body keeps its velocity: a frozen figure moves only where it is put.
    selfRig2D->setVelocity({});
    selfRig2D->setAngularVelocity(0);
    // This also marks the figure as taken for the collision rule; CopyItemParam switches the
    // collider on again.
    selfCollider->gameObject().setActive(false);
}

void ItemPhysics::AddAbsorbObject(ItemPhysics* _absorbScript) {
    _absorbScript->Freeze();
    _absorbScript->selfTriger->gameObject().setActive(false);
    engine::Transform& t = _absorbScript->transform();
    // As a child the figure follows its swallower, so the tween to local (0, 0) ends at its centre
    // even while it moves.
    t.setParent(&transform(), true);
    const engine::Vec3 local = t.localPosition();
    // Places it behind the swallower, as a larger z is further from the viewer.
    t.setLocalPosition({local.x, local.y, 0.1f});
    engine::Tween::moveTo(
        _absorbScript->gameObject(), engine::AxisValues{.x = 0, .y = 0}, engine::Space::local,
        {.time = kSwallowTime,
         .onComplete = [this, _absorbScript] { OnAbsorbObjecComplete(_absorbScript); },
         .callbackTarget = gameObject()});
}

void ItemPhysics::OnAbsorbObjecComplete(ItemPhysics* _absorbScript) {
    if (OnItemPhysicsAbsorbComplete) OnItemPhysicsAbsorbComplete(_absorbScript);
}

// Takes over size, place, rotation and kinematic state, but not velocity. The size is applied at
// once, and it is the stored one even if the source is still changing size.
void ItemPhysics::CopyItemParam(ItemPhysics* copyItem) {
    selfCollider->gameObject().setActive(true);
    spriteItemScale = copyItem->spriteItemScale;
    transform().setPosition(copyItem->transform().position());
    transform().setEulerAngles(copyItem->transform().eulerAngles());
    selfRig2D->setKinematic(copyItem->selfRig2D->isKinematic());
    OnScaleUpdate(spriteItemScale);
}

// --- touch, effects, sounds -----------------------------------------------

float ItemPhysics::OnTouch(engine::Vec2 touchPos) const {
    // Returns the distance from the touch to the figure's edge on the way to its centre. It is 0
    // when the point lies on the figure, and also when there is no camera or no hit.
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return 0;
    const engine::Vec2 w = camera->screenToWorldPoint({touchPos.x, touchPos.y, 0}).xy();
    const engine::Vec2 direction = transform().position().xy() - w;
    // The nearest hit on the figure's own colliders is the first of the figure's
    // hits along the whole ray; testing just those two keeps a touch linear in
    // the number of figures.
    std::optional<float> nearest;
    for (const engine::Collider2D* c : {selfCollider, static_cast<engine::Collider2D*>(selfTriger)})
        if (const auto hit = engine::Physics2D::raycast(*c, w, direction);
            hit && (!nearest || hit->distance < *nearest))
            nearest = hit->distance;
    return nearest.value_or(0);
}

void ItemPhysics::Explode() {
    // Makes only the effect; taking the figure out of play is left to the caller.
    if (template_Explosion) scene().instantiate(*template_Explosion, transform().position());
}

SOUND_TYPE ItemPhysics::GetSound() const {
    switch (selfFigureType) {
        case FIGURE_TYPE::circle:
            return SOUND_TYPE::CIRCLE;
        case FIGURE_TYPE::hart:
            return SOUND_TYPE::HART;
        case FIGURE_TYPE::triangle:
            return SOUND_TYPE::TRIANGLE;
        case FIGURE_TYPE::square:
            return SOUND_TYPE::SQUARE;
        case FIGURE_TYPE::star:
            return SOUND_TYPE::STAR;
        case FIGURE_TYPE::bean:
            return SOUND_TYPE::BEAN;
        case FIGURE_TYPE::flower:
            return SOUND_TYPE::FLOWER;
    }
    return SOUND_TYPE::ALL;
}

void ItemPhysics::GenerateFace() {
    // Without a template the face stays null, which is why its users test for it.
    if (!template_FaceController) return;
    engine::GameObject& face = scene().instantiate(*template_FaceController, &transform());
    script_FaceController = face.getComponent<FaceController>();
    // Slightly in front of the body, so the face is not hidden by it.
    face.transform().setLocalPosition({0, 0, -0.0002f});
}

void ItemPhysics::onCollisionEnter2D(const engine::Collision2D& col) {
    const engine::GameObject& other = col.otherCollider->gameObject();
    // A shown pattern makes the device vibrate at the border; an alpha of 0 means that it is
    // hidden.
    if (script_ItemColorController->patternSprite->color().a != 0 &&
        scene().layerName(other.layer()) == "Border")
        engine::DeviceActions::current().vibrate();

    // A laughing figure gets an extra impulse of a quarter of the relative velocity, reversed:
    // (80, 0) gives (-20, 0).
    if (script_FaceController && script_FaceController->IsLaught())
        AddImpulse(col.relativeVelocity * -0.25f, engine::ForceMode2D::Impulse);

    const float speed = col.relativeVelocity.magnitude();
    if (isCanAbsorb && OnItemPhysicsCollision && speed > kAbsorbReportSpeed)
        OnItemPhysicsCollision(this, col);

    if (speed < kSoundSpeed) return;
    AudioController* audio = AudioController::instance;
    if (!audio) return;
    const SOUND_TYPE t = GetSound();
    const float now = engine::Time::fixedTime();
    // Two figures of the same type both get this callback for one contact, so a sound of that type
    // from the last 0.1 seconds silences the second.
    for (const auto& record : audio->ListPlaySound())
        if (record->selfSoundType == t && now - record->timeAdded <= kSoundRepeatGuard) return;
    audio->PlaySoundEffect(t);
}
