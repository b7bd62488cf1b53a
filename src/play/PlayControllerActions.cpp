// SPDX-License-Identifier: GPL-3.0-or-later
// The play modes' own code: what a touch does in each, what entering a mode
// prepares, and the swallowing rule. Every switch here lists every mode; what
// the modes share comes from their rules (play/PlayModes.h).

#include <cmath>

#include "common/RandomDraws.h"
#include "common/View.h"
#include "effects/BackgroundColor.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceActions.h"
#include "looks/Face.h"
#include "looks/FigurePaint.h"
#include "play/OutlineOverlap.h"
#include "play/PlayController.h"
#include "play/PushVector.h"

namespace {

// How far a split's new half is placed from the figure, towards the touch.
constexpr float kSplitOffset = 10;

// Asks for the object's own switch only, not for that of its parents.
bool isOn(const engine::Collider2D* c) {
    return c->gameObject().activeSelf();
}

}  // namespace

// The mode is noted before the action runs, because split can end the mode from within. Counting
// waits until the action is done: the seventh counted touch of ChangeFigure first swaps the figure
// and then moves the cycle on.
void PlayController::applyTouchAction(Figure* figure) {
    const PlayMode mode = modeCycle.mode();
    bool counted = true;
    switch (mode) {
        case PlayMode::ChangeFigure:
            // The spin goes to whatever changeShape returns: the replacement, or the same figure
            // when the pool gave none.
            addSpin(changeShape(figure), 100);
            break;
        case PlayMode::ChangePattern:
            changePattern(figure);
            break;
        case PlayMode::SplitAll:
            split(figure, touchWorldPosition);
            break;
        case PlayMode::RemoveFigure:
            removeFigure(figure);
            break;
        case PlayMode::AddFigure:
            // A touch on a figure adds nothing here; additions are counted in
            // applyEmptySpaceAction.
            counted = false;
            break;
        case PlayMode::Swallow:
            break;
        case PlayMode::Face:
            changeEmotion(figure);
            break;
        case PlayMode::FaceShake:
            shakeFace(figure);  // counts itself
            counted = false;
            break;
    }
    // The last split ends its mode by itself; that touch is not counted again as the
    // first action of the next mode, or one figure would be left after the removals.
    if (counted && modeCycle.mode() == mode) modeCycle.countAction();
}

void PlayController::applyEmptySpaceAction() {
    switch (modeCycle.mode()) {
        case PlayMode::AddFigure:
            addFigure(touchWorldPosition);
            modeCycle.countAction();
            break;
        case PlayMode::ChangeFigure:
        case PlayMode::ChangePattern:
        case PlayMode::SplitAll:
        case PlayMode::RemoveFigure:
        case PlayMode::Swallow:
        case PlayMode::Face:
        case PlayMode::FaceShake:
            break;
    }
}

// Applies the shared rules to the figures in play first, then runs the mode's own entry. The entry
// comes last because it may move the cycle on again before it returns, which would leave the local
// mode and rules out of date.
void PlayController::onModeChange() {
    const PlayMode mode = modeCycle.mode();
    const PlayModeRules rules = playModeRules(mode);
    if (auto* background = scene().findService<BackgroundColor>())
        background->setAcceptsChanges(rules.backgroundAcceptsChanges);
    for (const RosterEntry& e : roster) {
        Figure* f = e.figure;
        f->setCanSwallow(rules.figuresSwallow);
        if (f->face) f->face->show(rules.facesShown);
        if (f->paint->patternId() != 0) f->paint->hidePatternAtOnce();
    }
    // A mode that no touch could end would stop the toy.
    if (roster.empty() && !rules.playsOnEmptyField) placeStartFigure();
    enterMode(mode);
}

void PlayController::enterMode(PlayMode mode) {
    switch (mode) {
        case PlayMode::ChangeFigure:
            break;
        case PlayMode::ChangePattern:
            // The count is still 0 here, so changePattern takes its even branch and swaps the
            // pattern. With the entry counted as 1 and a limit of 7, six touches remain: spin,
            // change, spin, change, spin, change.
            if (!roster.empty()) changePattern(roster[0].figure);
            modeCycle.countAction();
            break;
        case PlayMode::SplitAll:
            endSplitModeWhenNothingSplits();  // nothing left to split
            break;
        case PlayMode::RemoveFigure: {
            auto& counts = modeCycle.counts();
            // One touch per figure empties the field, and the next mode adds one fewer. With 8
            // figures the limits are 8 and 7. With 1 figure the second limit is 0, so advance
            // skips AddFigure and goes on to Swallow.
            const float n = static_cast<float>(roster.size());
            counts[static_cast<std::size_t>(PlayMode::RemoveFigure)].y = n;
            counts[static_cast<std::size_t>(PlayMode::AddFigure)].y = n - 1;
            break;
        }
        case PlayMode::AddFigure:
            break;
        case PlayMode::Swallow:
            if (roster.size() < 2) modeCycle.advance();  // nothing to swallow
            break;
        case PlayMode::Face:
        case PlayMode::FaceShake:
            break;
    }
}

// Replaces the figure with one from the pool that takes over its state and motion, then parks the
// old one. Callers must go on with the returned pointer, since the one they passed in may be
// parked by then.
Figure* PlayController::changeShape(Figure* figure) {
    int r = figure->templateId();
    if (templateCount() > 1)
        r = RandomDraws::idOtherThan(0, templateCount(), static_cast<float>(r));
    Figure* f = takeFromPool(r);
    // Nothing has been changed yet, so the old figure simply stays in play.
    if (!f) return figure;

    // Switched off before the replacement is set up, so that the two do not stand on one spot with
    // both triggers on.
    figure->trigger->gameObject().setActive(false);
    figure->paint->hidePatternAtOnce();

    f->trigger->gameObject().setActive(true);
    prepareForMode(f);
    f->copyFrom(figure);
    // The clamp comes after copyFrom because it starts from the position the replacement has by
    // then.
    f->transform().setPosition(clampToField(f->transform().position(), f));
    const PlayModeRules rules = playModeRules(modeCycle.mode());
    if (f->face) f->face->show(rules.facesShown);
    f->setCanSwallow(rules.figuresSwallow);
    // The motion is read from the old figure while it is still in play; park comes only after
    // this.
    f->addImpulse(figure->body->velocity());
    f->body->setAngularVelocity(figure->body->angularVelocity());

    park(figure);
    // The end of the roster is where onFingerDown begins its walk, so the replacement is the first
    // to be tested by the next touch.
    roster.emplace_back(f);
    // A smaller z is nearer the viewer, so the effect is drawn just in front of the figure.
    if (shapeChangeTemplate)
        scene().instantiate(*shapeChangeTemplate,
                            f->transform().position() - engine::Vec3{0, 0, 0.01f});
    nameFigure(f);
    playSound(SoundId::FigureChange, *f);
    return f;
}

void PlayController::changePattern(Figure* figure) {
    // Touches alternate by the count before this action: odd ones only spin the figure, even ones
    // swap both its shape and its pattern.
    if (modeCycle.actionCount() % 2 == 1) {
        addSpin(figure, 500);
        playSound(SoundId::Rotate, *figure);
        return;
    }
    Figure* f = changeShape(figure);
    FigurePaint* looks = f->paint;
    // The range starts at 1 because id 0 stands for no pattern, as the check in onModeChange
    // shows.
    const int p = RandomDraws::idOtherThan(1, FigurePaint::kMaxPatternCount + 1,
                                           static_cast<float>(looks->patternId()));
    looks->showPatternAtOnce(p, f->type);
}

void PlayController::split(Figure* figure, engine::Vec3 pos) {
    if (!figure->canSplit()) return;
    const engine::Vec3 at = figure->transform().position();
    // The angle is measured from straight up, counterclockwise. At 0 degrees the new half goes 10
    // units above the figure; at 90 degrees sine is 1 and cosine 0, so it goes 10 units to the
    // left.
    const float theta = directionAngle(at, pos) * engine::kDeg2Rad;
    Figure* n = takeFigure(figure->templateId());
    if (!n) return;
    // The copy is taken while the figure is still whole, and then both are halved. Copying after
    // figure->halve() would halve the new one twice.
    n->copyFrom(figure);
    n->transform().setPosition({at.x - kSplitOffset * std::sin(theta),
                                at.y + kSplitOffset * std::cos(theta), freeDepth()});
    n->body->setKinematic(false);
    figure->halve();
    n->halve();
    // Needs the final place and size of the new half. The recorded overlap keeps onFigureCollision
    // from letting fresh halves swallow each other.
    recordOverlaps(n);
    addSpin(n, 100);
    endSplitModeWhenNothingSplits();
    playSound(SoundId::Split, *figure);
}

void PlayController::removeFigure(Figure* figure) {
    // Must come before park, which moves the figure out of view.
    figure->explode();
    park(figure);
    playSound(SoundId::Bubble, *figure);
}

void PlayController::addFigure(engine::Vec3 pos) {
    if (templateCount() == 0) return;
    const engine::Vec2 s = sizeOfNextAddition();
    Figure* f = takeFigure(engine::Random::range(0, templateCount()));
    if (!f) return;
    engine::Vec3 euler = f->transform().eulerAngles();
    euler.z = static_cast<float>(engine::Random::range(0, 360));
    f->transform().setEulerAngles(euler);
    // A kinematic body does not answer to forces, so this has to precede the spin and the push
    // below.
    f->body->setKinematic(false);
    f->setSizeAtOnce(s);
    f->applySize(s);
    f->transform().setPosition(clampToField({pos.x, pos.y, freeDepth()}, f));
    addSpin(f, 50);
    // The upper bound is exclusive, so each offset is 5 to 9 units and never 0. With b = 7, c =
    // -1, d = 5 and e = 1 the push is aimed using a point 7 left of and 5 above the touch. Both
    // points come from the touch, so clamping the figure does not bend the direction.
    const int b = engine::Random::range(5, 10);
    const int c = RandomDraws::sign();
    const int d = engine::Random::range(5, 10);
    const int e = RandomDraws::sign();
    f->addImpulse(pushVector(pos.xy(),
                             {pos.x + static_cast<float>(b * c), pos.y + static_cast<float>(d * e)},
                             0.05f, 0, viewHeight()));
    recordOverlaps(f);
    puffFog(f);
    nameFigure(f);
    playSound(f->sound(), *f);
}

namespace {

// The jump of the face modes: towards the middle of the field, mostly upwards or downwards.
engine::Vec2 faceJump(engine::Vec3 at, float viewHeight) {
    // The second point lies farther out than the figure: from (3, -4) with a = 2 and c = 5 it is
    // (5, -9). As a is at most 4 and c at least 5, the vertical part is always the larger.
    const int a = engine::Random::range(2, 5);
    const int c = engine::Random::range(5, 10);
    const float sx = at.x > 0 ? 1.0f : -1.0f;
    const float sy = at.y > 0 ? 1.0f : -1.0f;
    return pushVector(at.xy(),
                      {at.x + static_cast<float>(a) * sx, at.y + static_cast<float>(c) * sy}, 1.5f,
                      0, viewHeight);
}

}  // namespace

void PlayController::changeEmotion(Figure* figure) {
    playSound(SoundId::Face, *figure);
    figure->addImpulse(faceJump(figure->transform().position(), viewHeight()));
    addSpin(figure, 200);
    if (figure->face) figure->face->setRandomEmotion();
}

void PlayController::shakeFace(Figure* figure) {
    Face* face = figure->face;
    // A laughing figure is neither pushed nor counted. One without a face cannot laugh, so each
    // touch on it counts.
    if (face && face->isLaughing()) return;
    figure->addImpulse(faceJump(figure->transform().position(), viewHeight()));
    addSpin(figure, 200);
    if (face) face->laugh();
    modeCycle.countAction();
    engine::DeviceActions::current().vibrate();
}

void PlayController::onFigureCollision(Figure* figure, const engine::Collision2D& col) {
    // The colliders hang on children of the figure's object, so the parent is looked up. Anything
    // that is not a figure in play ends here.
    const engine::Transform* parent = col.otherCollider->transform().parent();
    Figure* o = parent ? figureOf(&parent->gameObject()) : nullptr;
    if (!o || !isOn(figure->solidCollider) || !isOn(o->solidCollider)) return;

    const float own = figure->size().magnitude(), other = o->size().magnitude();
    // The larger one swallows; at equal size the one with the smaller z does. With z 1 against 2
    // the first wins, and the same pair reported from the other side gives the same answer.
    const bool itemSwallows = own > other || (own == other && figure->transform().position().z <
                                                                  o->transform().position().z);
    Figure* swallower = itemSwallows ? figure : o;
    Figure* swallowed = itemSwallows ? o : figure;
    // Figures that still overlap any other have to come apart first.
    if (!figure->overlaps().empty() || !o->overlaps().empty()) return;
    swallower->growBy(swallowed);
    swallower->swallow(swallowed);
    playSound(SoundId::Suck, *swallower);
}

void PlayController::onSwallowComplete(Figure* figure) {
    // The swallowed figure stays in the roster until now, so the size is tested only after parking
    // it.
    park(figure);
    // Only a swallow ends its own mode; one that finishes after the mode moved on does not.
    if (modeCycle.mode() == PlayMode::Swallow && roster.size() == 1) modeCycle.advance();
}

// Enters each overlap on both figures, so that either can be asked. The figure may already be in
// the roster and is skipped there.
void PlayController::recordOverlaps(Figure* figure) {
    for (std::size_t i = 0; i < roster.size(); ++i) {
        Figure* f = roster[i].figure;
        if (f == figure) continue;
        if (OutlineOverlap::overlaps(*figure->trigger, *f->trigger)) {
            figure->addOverlap(f);
            f->addOverlap(figure);
        }
    }
}
