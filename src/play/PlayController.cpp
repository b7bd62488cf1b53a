// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/PlayController.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioController.h"
#include "common/ScreenPan.h"
#include "common/View.h"
#include "effects/ScreenCover.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "looks/Face.h"
#include "looks/FigurePaint.h"

namespace {

// Below this aspect (width / height) the whole field shrinks with the screen.
constexpr float kNarrowestAspect = 0.5621951f;

// Gives 1 from the narrowest aspect upwards and shrinks in proportion below it: an aspect of half
// kNarrowestAspect gives 0.5.
float fieldScale(float aspect) {
    return aspect < kNarrowestAspect ? aspect / kNarrowestAspect : 1.0f;
}

void moveToParking(Figure* figure, engine::Vec3 at) {
    figure->freeze();
    figure->transform().setPosition(at);
}

}  // namespace

// --- lifecycle ------------------------------------------------------------

void PlayController::awake() {
    scene().exposeService(*this);
}

void PlayController::onDestroy() {
    scene().withdrawService(*this);
}

float PlayController::viewHeight() const {
    return scene().service<View>().size().y;
}

void PlayController::start() {
    const engine::Camera* camera = engine::Camera::main();
    const float aspect = camera ? camera->aspect() : 1.0f;
    const float a = fieldScale(aspect);
    transform().setLocalScale({a, a, 1});
    // The listener captures this controller; followView then refits the scale and brings the
    // figures back inside the new view.
    scene().service<View>().addResizeListener(*this, [this](engine::Vec2) { followView(); });
    ScreenCover::of(scene()).fadeOut();
    modeCycle.onModeChange = [this] { onModeChange(); };
    // The pool must be filled before placeStartFigure takes a figure from it. The figures hold a
    // pointer to sizes, not a copy, so the start size can still be set afterwards.
    fillPool(10);
    // The pool's figures set up their looks (images, colours, eyes) in this first
    // frame, before the parked ones are switched off.
    invoke("ParkPool", 0, [this] { parkPool(); });
    // Full size from 4:3 upwards, less on narrower screens: an aspect of 0.6 gives 0.6 × 4 / 3 =
    // 0.8, so a start size of 0.4. This first value also fixes the split and small-face
    // thresholds, and placeStartFigure reads it next.
    sizes.setStart(engine::Vec2{kWidestStartSize, kWidestStartSize} *
                   std::min(aspect * 4 / 3, 1.0f));
    Figure* first = placeStartFigure();
    previousTilt = engine::Input::acceleration().xy();
    tiltAtLastInput_ = previousTilt;
    lastInputTime_ = scene().clocks().realtime;
    if (first) first->addImpulse({1, 1});
}

void PlayController::update() {
    // Input is noticed before the rest check at the end, so that a touch ends a rest in the same
    // frame it is seen.
    if (noticeInput()) endRest();
    readTouches();
    readTilt();
    readArrowKeys();
    guideEyes();
    if (scene().clocks().realtime - lastInputTime_ >= restDelay) rest();
}

void PlayController::followView() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const float a = fieldScale(camera->aspect());
    // The parked figures need placing again only when the scale really changed, since it is the
    // scale of their parent that shifts them in the world.
    if (transform().localScale() != engine::Vec3{a, a, 1}) {
        transform().setLocalScale({a, a, 1});
        // The parked figures hang from this transform too.
        for (const std::vector<Figure*>& parked : pool.parkedLists())
            for (Figure* f : parked) f->transform().setPosition(parkingPlace);
    }
    const engine::Vec2 half = scene().service<View>().size() * 0.5f;
    for (const RosterEntry& e : roster) {
        engine::Transform& t = e.figure->transform();
        // One being swallowed rides on its swallower, which is brought in itself.
        if (t.parent() != &transform()) continue;
        // By the outline's own box, which a turned figure need not centre on its
        // position: one left reaching into a wall just laid would start the next
        // step inside it, where nothing stops a fast figure going deeper.
        const engine::Bounds b = e.figure->trigger->bounds();
        const engine::Vec3 lo = b.min(), hi = b.max();
        engine::Vec2 shift;
        // Moves the figure by just the part that sticks out: with half.x = 5 and a right edge at
        // 5.3, shift.x is -0.3. A figure reaching past both sides is aligned to the left one, and
        // below to the top one.
        if (lo.x < -half.x)
            shift.x = -half.x - lo.x;
        else if (hi.x > half.x)
            shift.x = half.x - hi.x;
        if (hi.y > half.y)
            shift.y = half.y - hi.y;
        else if (lo.y < -half.y)
            shift.y = -half.y - lo.y;
        if (shift.sqrMagnitude() > 0) t.setPosition(t.position() + engine::Vec3{shift, 0});
    }
}

// Returns null when there are no templates or the pool yields no figure; start checks for that
// before pushing it.
Figure* PlayController::placeStartFigure() {
    if (templateCount() == 0) return nullptr;
    Figure* f = takeFigure(engine::Random::range(0, templateCount()));
    if (!f) return nullptr;
    f->transform().setPosition({0, 0, 0});
    // The size is recorded first and then applied to sprites, colliders and mass, so the figure
    // appears at full size without the size animation.
    f->setSizeAtOnce(sizes.start());
    f->applySize(f->size());
    // A figure from the pool is still kinematic from its parking; without this it would not answer
    // to pushes.
    f->body->setKinematic(false);
    return f;
}

// --- pool and roster ------------------------------------------------------

void PlayController::fillPool(int count) {
    for (int i = 0; i < static_cast<int>(pool.parkedLists().size()); ++i) {
        for (int n = 0; n < count; ++n) {
            Figure* figure = pool.makeNew(scene(), i);
            // When a template yields no figure, the rest of its count is skipped and the next
            // template is tried.
            if (!figure) break;
            figure->makeFace();
            figure->trigger->gameObject().setActive(false);
            prepareForMode(figure);
            pool.putBack(figure, true);
        }
    }
}

Figure* PlayController::takeFromPool(int templateId) {
    Figure* figure = pool.take(scene(), templateId);
    if (!figure) return nullptr;
    // The pool may have made this figure on the spot, without the face that fillPool gives its
    // own.
    if (!figure->face) figure->makeFace();
    figure->setParked(false);
    // A rest may have begun or ended while the figure was parked, so its face is brought up to
    // date here.
    if (figure->face) figure->face->setResting(resting_);
    return figure;
}

void PlayController::parkPool() {
    for (const std::vector<Figure*>& parked : pool.parkedLists())
        for (Figure* f : parked) f->setParked(true);
}

// Puts a pooled figure on the roster, with its colliders on and the present mode's rules applied.
// Place, size and kinematic state are left to the caller, as placeStartFigure does.
Figure* PlayController::takeFigure(int templateId) {
    Figure* figure = takeFromPool(templateId);
    if (!figure) return nullptr;
    prepareForMode(figure);
    roster.emplace_back(figure);
    figure->solidCollider->gameObject().setActive(true);
    figure->trigger->gameObject().setActive(true);
    const PlayModeRules rules = playModeRules(modeCycle.mode());
    figure->setCanSwallow(rules.figuresSwallow);
    if (figure->face) figure->face->show(rules.facesShown);
    return figure;
}

void PlayController::prepareForMode(Figure* figure) {
    // The collision handler doubles as the mark of a prepared figure, so one coming back from the
    // pool keeps its wiring and is not sent to the parking place again.
    if (figure->onFigureCollision) return;
    figure->transform().setParent(&transform(), true);
    moveToParking(figure, parkingPlace);
    // Set after the parenting, so that the figure takes on the field's scale and shrinks with it
    // on narrow screens.
    figure->transform().setLocalScale({1, 1, 1});
    figure->sizes = &sizes;
    figure->onFigureCollision = [this](Figure* i, const engine::Collision2D& c) {
        onFigureCollision(i, c);
    };
    figure->onSwallowComplete = [this](Figure* i) { onSwallowComplete(i); };
}

// Takes a figure out of play and back to the pool. A figure not on the roster is refused with
// false, so parking one twice cannot put it into the pool twice.
bool PlayController::park(Figure* figure) {
    if (!isInPlay(figure)) return false;
    removeFromRoster(figure);
    // A swallow or size change under way would move it off the parking place.
    engine::Tween::stop(figure->gameObject());
    figure->clearOverlaps();
    // As the pool's own figures: the parked triggers all sit at one place, where
    // they would only lengthen every step's trigger tests.
    figure->trigger->gameObject().setActive(false);
    // A swallowed figure hangs from its swallower and would go on moving with it if it were not
    // brought back under the controller.
    figure->transform().setParent(&transform(), true);
    pool.putBack(figure, true);
    if (figure->face) figure->face->setFaceKind(FaceKind::Normal);
    moveToParking(figure, parkingPlace);
    if (figure->face) figure->face->show(false);
    figure->setParked(true);
    return true;
}

// Erasing shifts the later entries, so a loop over the roster must not go on with its old
// iterators after calling this or park.
void PlayController::removeFromRoster(Figure* figure) {
    auto it = std::find_if(roster.begin(), roster.end(),
                           [&](const RosterEntry& e) { return e.figure == figure; });
    if (it != roster.end()) roster.erase(it);
}

bool PlayController::isInPlay(const Figure* figure) const {
    return std::any_of(roster.begin(), roster.end(),
                       [&](const RosterEntry& e) { return e.figure == figure; });
}

// Matches the figure's own object only; the child objects that carry its colliders give null.
Figure* PlayController::figureOf(const engine::GameObject* go) const {
    for (const RosterEntry& e : roster)
        if (&e.figure->gameObject() == go) return e.figure;
    return nullptr;
}

// Finds the first unused depth, stepping down from 0 by 0.001 and scanning the roster again after
// each step. With figures at 0 and -0.001 it gives -0.002; with an empty roster, 0.
float PlayController::freeDepth() const {
    float candidate = 0;
    for (bool taken = true; taken;) {
        taken = false;
        for (const RosterEntry& e : roster) {
            if (e.figure->transform().position().z == candidate) {
                candidate -= 0.001f;
                taken = true;
                break;
            }
        }
    }
    return candidate;
}

engine::Vec2 PlayController::sizeOfNextAddition() const {
    float sum = 0;
    for (const RosterEntry& e : roster) sum += e.figure->size().x * e.figure->size().x;
    const float start = sizes.start().x;
    const engine::Vec2 addCount = modeCycle.counts()[static_cast<std::size_t>(PlayMode::AddFigure)];
    const float remaining = start * start - sum;
    const float additions = addCount.y - addCount.x;
    // With the field already full, or the mode set without its limit, there is no
    // share left to give: the new figure takes the smallest size instead of a
    // square root of a negative number or a division by zero.
    if (remaining <= 0 || additions < 1) return sizes.smallest();
    const float s = std::sqrt(remaining) / std::sqrt(additions);
    return {s, s};
}

engine::Vec3 PlayController::clampToField(engine::Vec3 pos, Figure* figure) const {
    const engine::Vec3 e = figure->trigger->bounds().extents;
    const engine::Vec2 view = scene().service<View>().size();
    const float w = view.x / 2, h = view.y / 2;
    if (pos.x - e.x < -w)
        pos.x = -w + e.x;
    else if (pos.x + e.x > w)
        pos.x = w - e.x;
    if (pos.y + e.y > h)
        pos.y = h - e.y;
    else if (pos.y - e.y < -h)
        pos.y = -h + e.y;
    return pos;
}

void PlayController::puffFog(Figure* figure) {
    if (!fogTemplate) return;
    engine::GameObject& fog = scene().instantiate(
        *fogTemplate, figure->transform().position() - engine::Vec3{0, 0, 0.01f});
    auto* effect = fog.getComponent<engine::ParticleSystem>();
    if (!effect) return;
    // Without a spot colour the fog keeps the start colour of its template.
    if (const auto spot = figure->paint->spotColor()) effect->setStartColor(*spot);
}

// For a positive k this reverses the spin and adds to its speed: with k = 3 and r = 1, an omega of
// 2 becomes -3 - 2 = -5, and -2 becomes 5. A figure at rest starts with a negative spin.
void PlayController::addSpin(Figure* figure, float k) {
    const float omega = figure->body->angularVelocity();
    const float s = omega >= 0 ? -1.0f : 1.0f;
    const float r = engine::Random::range(0.75f, 1.25f);
    figure->body->setAngularVelocity(s * r * k - omega);
}

// One figure that can still split keeps the mode; an empty roster moves on as well.
void PlayController::endSplitModeWhenNothingSplits() {
    for (const RosterEntry& e : roster)
        if (e.figure->canSplit()) return;
    modeCycle.advance();
}

// The pan comes from where the figure is now, so a sound for a figure about to be parked must be
// played before it is moved away. Without an audio service nothing is played.
void PlayController::playSound(SoundId type, const Figure& from) {
    if (auto* audio = scene().findService<AudioController>())
        audio->playSoundEffect(type, {.pan = screenPan(from.transform().position())});
}

void PlayController::nameFigure(const Figure* figure) {
    // Passes the fixed-step clock, the one FigureNaming measures its interval by; another clock
    // would upset the spacing of the names.
    if (auto* audio = scene().findService<AudioController>())
        naming_.name(*audio, *figure, engine::Time::fixedTime());
}
