// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenes/PlayInvariants.h"

#include <algorithm>
#include <cmath>

#include "common/View.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "play/PlayController.h"

namespace {

// A figure may dent a wall in a hard hit: its outline may reach this far past
// the view's edge, never farther.
constexpr float kWallTolerance = 40;

std::string describe(const Figure* f) {
    return f->gameObject().name() + " at " + std::to_string(f->transform().position().x) + ", " +
           std::to_string(f->transform().position().y);
}

// Against the view the camera shows now, whatever the field was laid out for.
bool outside(const Figure* f, engine::Vec2 view) {
    const engine::Bounds b = f->trigger->bounds();
    const engine::Vec3 lo = b.min(), hi = b.max();
    return lo.x < -view.x / 2 - kWallTolerance || hi.x > view.x / 2 + kWallTolerance ||
           lo.y < -view.y / 2 - kWallTolerance || hi.y > view.y / 2 + kWallTolerance;
}

// A figure being swallowed rides on its swallower, turning with it, on its way
// to the swallower's centre: for those 0.2 s it may swing past a wall.
bool beingSwallowed(const Figure* f, const PlayController& game) {
    const engine::Transform* parent = f->transform().parent();
    return parent && parent != &game.transform() && !f->solidCollider->gameObject().activeSelf() &&
           game.figureOf(&parent->gameObject()) != nullptr;
}

}  // namespace

std::vector<std::string> checkPlayInvariants(const PlayController& game) {
    std::vector<std::string> broken;
    const auto& pools = game.pool.parkedLists();
    const auto& roster = game.roster;
    std::vector<const Figure*> parked;
    for (const auto& pool : pools) {
        for (const Figure* f : pool) {
            if (std::find(parked.begin(), parked.end(), f) != parked.end())
                broken.push_back("parked twice: " + describe(f));
            parked.push_back(f);
            if (std::any_of(roster.begin(), roster.end(),
                            [&](const RosterEntry& e) { return e.figure == f; }))
                broken.push_back("in play and parked: " + describe(f));
            if (!f->body->isKinematic())
                broken.push_back("parked but not kinematic: " + describe(f));
            if ((f->transform().position() - game.parkingPlace).magnitude() > 1e-3f)
                broken.push_back("parked away from the parking place: " + describe(f));
        }
    }
    // A press the controller still holds must have its button or finger down.
    if (const auto* input = game.scene().findService<engine::Input>()) {
        const engine::InputFrame& f = input->frame();
        if (game.isTouchDown && !f.mouseHeld && f.touches.empty())
            broken.push_back("a press held with no button or finger down");
    }
    const engine::Vec2 view = View::measure();
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const Figure* f = roster[i].figure;
        for (std::size_t j = i + 1; j < roster.size(); ++j)
            if (roster[j].figure == f) broken.push_back("twice in play: " + describe(f));
        const engine::Vec3 p = f->transform().position();
        if (!engine::isFinite(p) || !engine::isFinite(f->body->velocity()) ||
            !std::isfinite(f->size().x))
            broken.push_back("not a finite number: " + describe(f));
        else if (outside(f, view) && !beingSwallowed(f, game))
            broken.push_back("outside the view: " + describe(f));
    }
    return broken;
}

float sumOfSquaredSizes(const PlayController& game) {
    float sum = 0;
    for (const RosterEntry& e : game.roster) sum += e.figure->size().x * e.figure->size().x;
    return sum;
}
