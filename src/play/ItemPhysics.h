#pragma once
// One figure of the play field: a rigid body with a solid collider and a
// trigger outline (each on its own child object), four sprites and a face. It
// owns its size and the size animation, its mass, the pushes it receives, its
// reactions to contacts, swallowing another figure, and the gentle separation
// from figures it was placed on top of.

#include <functional>
#include <vector>

#include "audio/SoundDefines.h"
#include "common/FigureType.h"
#include "common/ObjectPoolItemList.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "play/ItemPentrationStruct.h"

class ItemColorController;
class FaceController;

class ItemPhysics : public ObjectPoolItemList, public engine::CollisionListener {
public:
    using actionItemPhysicsCollision =
        std::function<void(ItemPhysics*, const engine::Collision2D&)>;
    using actionItemPhysicsAbsorb = std::function<void(ItemPhysics*)>;

    // The first figure's size; its first write fixes the split and face thresholds.
    static engine::Vec2 StartItemScale() { return startItemScale; }
    static void StartItemScale(engine::Vec2 value);
    // Forgets the sizes of a run (a new run, as in tests).
    static void ResetForNewRun();

    actionItemPhysicsCollision OnItemPhysicsCollision;
    actionItemPhysicsAbsorb OnItemPhysicsAbsorbComplete;

    engine::Rigidbody2D* selfRig2D = nullptr;
    engine::Collider2D* selfCollider = nullptr;
    engine::PolygonCollider2D* selfTriger = nullptr;
    ItemColorController* script_ItemColorController = nullptr;
    FaceController* script_FaceController = nullptr;
    FIGURE_TYPE selfFigureType = FIGURE_TYPE::circle;
    engine::TemplateRef template_Explosion;
    engine::TemplateRef template_FaceController;

    bool IsCanAbsorb() const { return isCanAbsorb; }
    void IsCanAbsorb(bool value) { isCanAbsorb = value; }
    std::vector<ItemPentrationStruct>& List_PentrationObjects() { return list_PentrationObjects; }
    engine::Vec2 SpriteItemScale() const { return spriteItemScale; }
    void SpriteItemScale(engine::Vec2 value) { spriteItemScale = value; }

    // Applies a size to the sprites, the face, both colliders and the mass at once.
    void OnScaleUpdate(engine::Vec2 val);
    void SetSize(engine::Vec2 size);
    // Grows by the other figure's area.
    void IncreaseSize(ItemPhysics* absorbItem);
    // Halves the area (fading the pattern out).
    void DecreaseSize();
    bool IsCanDisintegrationBySize() const;

    // Pushes the body unless the vector is (nearly) zero or not finite.
    void AddImpulse(engine::Vec2 impulse);
    void AddImpulse(engine::Vec2 impulse, engine::ForceMode2D forceMode);

    // Kinematic, at rest and with its solid collider off: a parked figure, or one being swallowed.
    void Freeze();
    void AddPentrationObject(ItemPhysics* _pentrationScript);
    // Starts swallowing the other figure (its size was already added to this one).
    void AddAbsorbObject(ItemPhysics* _absorbScript);
    // Takes size, place, rotation and kinematic state of another figure, shown at once.
    void CopyItemParam(ItemPhysics* copyItem);
    // The figure's hit distance from a touch (screen pixels): 0 when the touch lies on it.
    float OnTouch(engine::Vec2 touchPos) const;
    void Explode();
    SOUND_TYPE GetSound() const;
    void GenerateFace();

    void start() override;
    void onCollisionEnter2D(const engine::Collision2D& col) override;
    void onTriggerStay2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

private:
    static inline engine::Vec2 startItemScale;
    static inline engine::Vec2 minItemScale;
    static inline engine::Vec2 faceNormalItemScale;

    void UpdateScale();
    void OnScaleComplete();
    void CheckFaceType();
    bool Physics2DIgnoreCollision(engine::Collider2D* col1, engine::Collider2D* col2, bool flag);
    void OnAbsorbObjecComplete(ItemPhysics* _absorbScript);

    engine::Vec2 spriteItemScale;
    std::vector<ItemPentrationStruct> list_PentrationObjects;
    bool isCanAbsorb = false;
};
