#pragma once
// The one controller of the play scene. It is the pool of the figures (ten per
// template made at the start, parked far outside the view), keeps the roster
// of figures in play, reads touch, tilt and arrow keys every frame, and applies
// the rules of the eight play modes. Input is in Game_GeneralInput.cpp, the
// play modes in Game_GeneralActions.cpp.

#include <vector>

#include "common/ObjectPoolControllerList.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "play/ActionTypeStruct.h"
#include "play/ItemPhysics.h"
#include "play/ItemPhysicsStruct.h"

class Game_General : public ObjectPoolControllerList {
public:
    static inline Game_General* instance = nullptr;

    ActionTypeStruct currentActionType;
    std::vector<engine::TemplateRef> list_Pointer;
    engine::TemplateRef template_Fog;
    engine::TemplateRef template_ChangeFigure;
    engine::Vec3 startGenerationPos{5000, 5000, 0};
    std::vector<ItemPhysicsStruct> list_Items;
    bool isTouchDown = false;
    bool isPointerMove = false;
    engine::Vec2 prevPos;
    engine::Vec2 prevAcceleration;
    engine::Vec3 touchWorldPos;

    std::vector<ItemPhysicsStruct>& List_Items() { return list_Items; }

    // The push of every impulse and force of the play scene: away from itemPos2,
    // of length H × k × (1 − min(dist, 1000) / 1000).
    static engine::Vec2 GetImpulse(engine::Vec2 itemPos1, engine::Vec2 itemPos2, float k,
                                   float dist);

    void GenerateStartItems(int count);
    ItemPhysics* GenerateItem(int objectID);
    void SetInitItemPhysics(ItemPhysics* item);
    void RemoveItemFromScene(ItemPhysics* removeItem);
    void RemoveItemFromList(ItemPhysics* removeItem);
    ItemPhysics* GetItemByObject(const engine::GameObject* go) const;
    float GetAvailablePositionZ() const;
    engine::Vec2 CalculateSpriteItemScale() const;
    engine::Vec3 CheckBorder(engine::Vec3 pos, ItemPhysics* item) const;
    void GenerateFog(ItemPhysics* item);
    void AddAngularVelocity(ItemPhysics* item, float k);
    void CheckAllItemsDisintegrationAre();

    // Input (read every frame in this order).
    void TouchRegistration();
    void CalculateDistanceTouch(engine::Vec2 pos);
    void OnFingerTouch(engine::Vec2 pos);
    void OnFingerMove(engine::Vec2 pos);
    void OnFingerTouchUp();
    engine::ParticleSystem* CurrentPointer();
    void CurrentPointer(std::nullptr_t);
    void AccelerationDetection();
    void ArrowControl();

    // The play modes.
    void OnActiontSructChangeGameType();
    ItemPhysics* GameType_ChangeItemFigure(ItemPhysics* changeItem);
    void GameType_ChangeItemPattern(ItemPhysics* changeItem);
    void GameType_Disintegration(ItemPhysics* disintegrationItem, engine::Vec3 pos);
    void GameType_RemoveItem(ItemPhysics* removeItem);
    void GameType_AddItem(engine::Vec3 pos);
    void GameType_Face(ItemPhysics* faceItem);
    void GameType_FaceShake(ItemPhysics* faceItem);
    void OnItemPhysicsCollision(ItemPhysics* item, const engine::Collision2D& col);
    void OnItemPhysicsAbsorbComplete(ItemPhysics* item);
    void CheckToPentration(ItemPhysics* newItem);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // A figure of that template from the pool, with its face (a figure the pool
    // had to make anew has none yet).
    ItemPhysics* TakeFromPool(int objectID);
    void ApplyTouchAction(ItemPhysics* figure);
    void ApplyEmptySpaceAction();
    // Puts one figure of the start size into play at the centre.
    ItemPhysics* PlaceStartItem();
    void PlaySound(SOUND_TYPE type);
    bool IsInPlay(const ItemPhysics* item) const;
    int TemplateCount() const { return static_cast<int>(templateObjectList.size()); }

    engine::Ref<engine::ParticleSystem> currentPointer;
};
