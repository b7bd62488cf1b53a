#pragma once
// The one controller of the play scene. It is the pool of the figures (ten per
// template made at the start, parked far outside the view), keeps the roster
// of figures in play, reads touch, tilt and arrow keys every frame, and applies
// the rules of the eight play modes. Input is in Game_GeneralInput.cpp, the
// play modes in Game_GeneralActions.cpp.

#include <vector>

#include "common/ObjectPool.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "play/Figure.h"
#include "play/PlayModeCycle.h"
#include "play/RosterEntry.h"

class PlayController : public ObjectPool {
public:
    static inline PlayController* instance = nullptr;

    PlayModeCycle modeCycle;
    std::vector<engine::TemplateRef> pointerTemplates;
    engine::TemplateRef fogTemplate;
    engine::TemplateRef shapeChangeTemplate;
    engine::Vec3 parkingPlace{5000, 5000, 0};
    std::vector<RosterEntry> roster;
    bool isTouchDown = false;
    bool isPointerMoving = false;
    engine::Vec2 previousTouch;
    engine::Vec2 previousTilt;
    engine::Vec3 touchWorldPosition;

    // The push of every impulse and force of the play scene: away from itemPos2,
    // of length H × k × (1 − min(dist, 1000) / 1000).
    static engine::Vec2 pushVector(engine::Vec2 itemPos1, engine::Vec2 itemPos2, float k,
                                   float dist);

    void fillPool(int count);
    Figure* takeFigure(int objectID);
    void prepareForMode(Figure* item);
    void park(Figure* removeItem);
    void removeFromRoster(Figure* removeItem);
    Figure* figureOf(const engine::GameObject* go) const;
    float freeDepth() const;
    engine::Vec2 sizeOfNextAddition() const;
    engine::Vec3 clampToField(engine::Vec3 pos, Figure* item) const;
    void puffFog(Figure* item);
    void addSpin(Figure* item, float k);
    void endSplitModeWhenNothingSplits();

    // Input (read every frame in this order).
    void readTouches();
    void measureHitDistances(engine::Vec2 pos);
    void onFingerDown(engine::Vec2 pos);
    void onFingerMove(engine::Vec2 pos);
    void onFingerUp();
    engine::ParticleSystem* currentPointer();
    void clearCurrentPointer(std::nullptr_t);
    void readTilt();
    void readArrowKeys();

    // The play modes.
    void onModeChange();
    Figure* changeShape(Figure* changeItem);
    void changePattern(Figure* changeItem);
    void split(Figure* disintegrationItem, engine::Vec3 pos);
    void removeFigure(Figure* removeItem);
    void addFigure(engine::Vec3 pos);
    void changeEmotion(Figure* faceItem);
    void shakeFace(Figure* faceItem);
    void onFigureCollision(Figure* item, const engine::Collision2D& col);
    void onSwallowComplete(Figure* item);
    void recordOverlaps(Figure* newItem);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // A figure of that template from the pool, with its face (a figure the pool
    // had to make anew has none yet).
    Figure* takeFromPool(int objectID);
    void applyTouchAction(Figure* figure);
    void applyEmptySpaceAction();
    // Puts one figure of the start size into play at the centre.
    Figure* placeStartFigure();
    void playSound(SoundId type);
    bool isInPlay(const Figure* item) const;
    int templateCount() const { return static_cast<int>(templates.size()); }

    engine::Ref<engine::ParticleSystem> currentPointer_;
};
