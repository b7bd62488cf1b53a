// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one controller of the play scene. It holds the pool of the figures (ten
// per template made at the start, parked far outside the view, their looks
// switched off), keeps the roster of figures in play, reads touch, tilt and
// arrow keys every frame, hands the figures' eyes the pointer, applies the
// rules of the play modes, and lets the field rest when nobody plays.
// While it lives it is a service of its scene. Input is in
// PlayControllerInput.cpp, the play modes in PlayControllerActions.cpp, the
// rest in PlayControllerRest.cpp.

#include <vector>

#include "common/ObjectPool.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/physics/CollisionListener.h"
#include "engine/render/ParticleSystem.h"
#include "play/EyesPointer.h"
#include "play/Figure.h"
#include "play/FigureNaming.h"
#include "play/FigureSizes.h"
#include "play/PlayModeCycle.h"
#include "play/RosterEntry.h"

class PlayController : public engine::Component {
public:
    // The figures, keyed by template (the templates are set with the scene).
    ObjectPool<Figure> pool;
    FigureSizes sizes;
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
    // Seconds of real time without a touch, key or tilt after which the field
    // rests: longer than all that a touch sets going (a laugh, a size change,
    // the effects), short enough that a toy left alone soon falls quiet.
    double restDelay = 5;

    void fillPool(int count);
    Figure* takeFigure(int templateId);
    void prepareForMode(Figure* figure);
    // Takes a figure in play out of the roster and parks it in its pool: its
    // tweens stopped, its overlaps forgotten, hanging from the field at the
    // parking place. False (and nothing changes) for a figure not in play.
    bool park(Figure* figure);
    void removeFromRoster(Figure* figure);
    Figure* figureOf(const engine::GameObject* go) const;
    float freeDepth() const;
    engine::Vec2 sizeOfNextAddition() const;
    engine::Vec3 clampToField(engine::Vec3 pos, Figure* figure) const;
    void puffFog(Figure* figure);
    void addSpin(Figure* figure, float k);
    void endSplitModeWhenNothingSplits();

    // Input (read every frame in this order).
    void readTouches();
    void measureHitDistances(engine::Vec2 pos);
    void onFingerDown(engine::Vec2 pos);
    void onFingerMove(engine::Vec2 pos);
    void onFingerUp();
    engine::ParticleSystem* currentPointer();
    void releasePointer();
    void readTilt();
    void readArrowKeys();
    // Hands this frame's pointer to the eyes of every figure in play.
    void guideEyes();

    // The rest: once `restDelay` has passed without input, each figure in play
    // that has all but stopped falls asleep and its face holds its emotion, so
    // that only blinks change the picture; the next input ends it at once.
    bool isResting() const { return resting_; }

    // The play modes.
    void onModeChange();
    Figure* changeShape(Figure* figure);
    void changePattern(Figure* figure);
    void split(Figure* figure, engine::Vec3 pos);
    void removeFigure(Figure* figure);
    void addFigure(engine::Vec3 pos);
    void changeEmotion(Figure* figure);
    void shakeFace(Figure* figure);
    void onFigureCollision(Figure* figure, const engine::Collision2D& col);
    void onSwallowComplete(Figure* figure);
    void recordOverlaps(Figure* figure);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    // A figure of that template from the pool, its looks switched on and its face
    // resting as the field does (a figure the pool had to make anew has no face yet).
    Figure* takeFromPool(int templateId);
    // Switches off the looks of the parked figures.
    void parkPool();
    // True when this frame brings a touch, key or tilt; notes its time.
    bool noticeInput();
    void rest();
    void endRest();
    void applyTouchAction(Figure* figure);
    void applyEmptySpaceAction();
    // What the new mode prepares, after the rules all modes share are applied.
    void enterMode(PlayMode mode);
    // Puts one figure of the start size into play at the centre.
    Figure* placeStartFigure();
    // After a resize: the field's scale for the new screen, every figure in play
    // inside the new view, the parked ones at the parking place.
    void followView();
    // The effect, panned by where `from` is on the screen.
    void playSound(SoundId type, const Figure& from);
    // Says the figure's colour and shape, as naming_ allows.
    void nameFigure(const Figure* figure);
    bool isInPlay(const Figure* figure) const;
    int templateCount() const { return static_cast<int>(pool.templates.size()); }
    // The height of the view, the unit of every push.
    float viewHeight() const;

    engine::Ref<engine::ParticleSystem> currentPointer_;
    EyesPointer eyesPointer_;
    FigureNaming naming_;
    double lastInputTime_ = 0;      // real time
    engine::Vec2 tiltAtLastInput_;  // the accelerometer's x and y then
    bool resting_ = false;
};
