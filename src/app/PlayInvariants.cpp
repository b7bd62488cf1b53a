/*
 * Inspects a game between frames without changing it and returns one line of text per broken rule,
 * so an empty list means that all of them held. The parked figures in the pools are checked first,
 * then the roster of figures in play.
 */
#include "app/PlayInvariants.h"

#include <algorithm>
#include <cmath>

#include "common/UsefulFeatures.h"
#include "play/Game_General.h"

namespace {

// A figure may dent a wall in a hard hit; its centre never gets past one.
constexpr float kWallTolerance = 40;

std::string Describe(const ItemPhysics* f) {
    return f->gameObject().name() + " at " + std::to_string(f->transform().position().x) + ", " +
           std::to_string(f->transform().position().y);
}

// The view is centred on the origin: in one 768 high, a centre at y = 424 (384 + 40) still passes
// and 425 does not. Depth is ignored.
bool Outside(engine::Vec3 p, engine::Vec2 view) {
    return std::abs(p.x) > view.x / 2 + kWallTolerance ||
           std::abs(p.y) > view.y / 2 + kWallTolerance;
}

// A figure being swallowed rides on its swallower, turning with it, on its way
// to the swallower's centre: for those 0.2 s it may swing past a wall.
bool BeingSwallowed(const ItemPhysics* f, const Game_General& game) {
    const engine::Transform* parent = f->transform().parent();
    return parent && parent != &game.transform() && !f->selfCollider->gameObject().activeSelf() &&
           game.GetItemByObject(&parent->gameObject()) != nullptr;
}

}  // namespace

std::vector<std::string> CheckPlayInvariants(const Game_General& game) {
    std::vector<std::string> broken;
    const auto& pools = game.List_ObjectArray();
    const auto& roster = game.list_Items;
    for (const auto& pool : pools) {
        for (const ObjectPoolItemList* parked : pool) {
            // The cast is unchecked, so the pools walked here must hold nothing but ItemPhysics.
            const auto* f = static_cast<const ItemPhysics*>(parked);
            if (std::any_of(roster.begin(), roster.end(),
                            [&](const ItemPhysicsStruct& e) { return e.item == f; }))
                broken.push_back("in play and parked: " + Describe(f));
            if (!f->selfRig2D->isKinematic())
                broken.push_back("parked but not kinematic: " + Describe(f));
            if ((f->transform().position() - game.startGenerationPos).magnitude() > 1e-3f)
                broken.push_back("parked away from the parking place: " + Describe(f));
        }
    }
    const engine::Vec2 view = UsefulFeatures::CameraSize();
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const ItemPhysics* f = roster[i].item;
        // Compares each pair once, so a figure listed three times gives three lines.
        for (std::size_t j = i + 1; j < roster.size(); ++j)
            if (roster[j].item == f) broken.push_back("twice in play: " + Describe(f));
        const engine::Vec3 p = f->transform().position();
        // Comes before the wall test because comparisons with NaN are false, which would let such
        // a position pass as inside.
        if (!engine::isFinite(p) || !engine::isFinite(f->selfRig2D->velocity()) ||
            !std::isfinite(f->SpriteItemScale().x))
            broken.push_back("not a finite number: " + Describe(f));
        else if (Outside(p, view) && !BeingSwallowed(f, game))
            broken.push_back("outside the walls: " + Describe(f));
    }
    return broken;
}

// Only the x scale counts: scales 2 and 3 give 4 + 9 = 13, and an empty roster gives 0.
float SumOfSquaredSizes(const Game_General& game) {
    float sum = 0;
    for (const ItemPhysicsStruct& e : game.list_Items)
        sum += e.item->SpriteItemScale().x * e.item->SpriteItemScale().x;
    return sum;
}
