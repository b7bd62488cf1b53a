// The eight play modes: what a touch does in each, what entering a mode
// prepares, and the swallowing rule.

#include <cmath>

#include "common/UsefulFeatures.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/DeviceActions.h"
#include "looks/FaceController.h"
#include "looks/ItemColorController.h"
#include "play/CheckIntersection.h"
#include "play/Game_General.h"

namespace {

// How far a split's new half is placed from the figure, towards the touch.
constexpr float kSplitOffset = 10;

// A figure that is being swallowed has its solid collider's object switched off by Freeze, so this
// tells whether a figure can still take part in a collision.
bool IsOn(const engine::Collider2D* c) {
    return c->gameObject().activeSelf();
}

}  // namespace

// Runs the current mode's action on the touched figure and counts the touch. The mode is read once
// at the start because the action itself may move on to the next mode. After the call the figure
// may no longer be in play, since two of the modes replace it or take it out.
void Game_General::ApplyTouchAction(ItemPhysics* figure) {
    const GAME_TYPE mode = currentActionType.CurrentGameType();
    bool counted = true;
    switch (mode) {
        case GAME_TYPE::change_figure:
            // The spin goes to the returned figure, which is the replacement, or the same figure
            // when the pool gave none.
            AddAngularVelocity(GameType_ChangeItemFigure(figure), 100);
            break;
        case GAME_TYPE::change_pattern:
            GameType_ChangeItemPattern(figure);
            break;
        case GAME_TYPE::total_disintegration:
            GameType_Disintegration(figure, touchWorldPos);
            break;
        case GAME_TYPE::remove_figure:
            GameType_RemoveItem(figure);
            break;
        case GAME_TYPE::add_figure:
            // Adding works on empty space only, through ApplyEmptySpaceAction, so a touch on a
            // figure must not use up an action.
            counted = false;
            break;
        // Swallowing is driven by collisions; the touch itself does nothing here but is still
        // counted.
        case GAME_TYPE::absorb:
            break;
        case GAME_TYPE::face:
            GameType_Face(figure);
            break;
        case GAME_TYPE::face_shake:
            GameType_FaceShake(figure);  // counts itself
            counted = false;
            break;
        case GAME_TYPE::COUNT:
            counted = false;
            break;
    }
    // The last split ends its mode by itself; that touch is not counted again as the
    // first action of the next mode, or one figure would be left after the removals.
    if (counted && currentActionType.CurrentGameType() == mode)
        currentActionType.AddCurrentActionCount();
}

void Game_General::ApplyEmptySpaceAction() {
    if (currentActionType.CurrentGameType() != GAME_TYPE::add_figure) return;
    GameType_AddItem(touchWorldPos);
    currentActionType.AddCurrentActionCount();
}

void Game_General::OnActiontSructChangeGameType() {
    const GAME_TYPE t = currentActionType.CurrentGameType();
    for (const ItemPhysicsStruct& e : list_Items) {
        ItemPhysics* f = e.item;
        // This flag lets onCollisionEnter2D report a contact, so outside the absorb mode no
        // collision can lead to swallowing.
        f->IsCanAbsorb(t == GAME_TYPE::absorb);
        if (f->script_FaceController)
            f->script_FaceController->Show(t != GAME_TYPE::change_pattern);
        if (f->script_ItemColorController->CurrentPatternID() != 0)
            f->script_ItemColorController->HidePatternImmediately();
    }
    // Modes that no touch could end would stop the toy; an empty field starts over
    // with one figure, as at the start, and modes with nothing to do move on.
    if (list_Items.empty() && t != GAME_TYPE::add_figure) PlaceStartItem();

    auto& counts = currentActionType.CountGameArr();
    if (t == GAME_TYPE::remove_figure) {
        // Counted after the empty field may have been given its start figure. With five figures in
        // play the removals get 5 and the additions get 4.
        const float n = static_cast<float>(list_Items.size());
        counts[static_cast<std::size_t>(GAME_TYPE::remove_figure)].y = n;
        counts[static_cast<std::size_t>(GAME_TYPE::add_figure)].y = n - 1;
    } else if (t == GAME_TYPE::change_pattern) {
        // The mode opens by acting on the first figure of the roster just as a touch would, and
        // the count then goes up as for a touch.
        if (!list_Items.empty()) GameType_ChangeItemPattern(list_Items[0].item);
        currentActionType.AddCurrentActionCount();
    } else if (t == GAME_TYPE::absorb && list_Items.size() < 2) {
        currentActionType.SetNextGameType();  // nothing to swallow
    } else if (t == GAME_TYPE::total_disintegration) {
        CheckAllItemsDisintegrationAre();  // nothing left to split
    }
}

// Swaps a figure for one from the pool, keeping its size, place, rotation and motion. The new
// figure is fully set up before the old one leaves, because everything is copied from the old one.
// Callers must go on with the returned pointer.
ItemPhysics* Game_General::GameType_ChangeItemFigure(ItemPhysics* changeItem) {
    int r = changeItem->ObjectTemplateId();
    // With a single template the id stays as it is, and the figure is replaced by another of its
    // own kind.
    if (TemplateCount() > 1)
        r = UsefulFeatures::GenerateRndId(0, TemplateCount(), static_cast<float>(r));
    ItemPhysics* f = TakeFromPool(r);
    // Nothing has been changed on the old figure yet, so a failure here leaves the field as it
    // was.
    if (!f) return changeItem;

    changeItem->selfTriger->gameObject().setActive(false);
    changeItem->script_ItemColorController->HidePatternImmediately();

    const GAME_TYPE mode = currentActionType.CurrentGameType();
    // Figures that were swapped out or swallowed left with their trigger switched off, so one from
    // the pool needs it switched on.
    f->selfTriger->gameObject().setActive(true);
    SetInitItemPhysics(f);
    // Has to come before the border check and the impulse: it sets the position to be checked, and
    // the mass and kinematic state on which the impulse depends.
    f->CopyItemParam(changeItem);
    f->transform().setPosition(CheckBorder(f->transform().position(), f));
    if (f->script_FaceController) f->script_FaceController->Show(mode != GAME_TYPE::change_pattern);
    // The new figure was not in the roster when the mode began, so it gets the mode's face and
    // absorb settings here.
    f->IsCanAbsorb(mode == GAME_TYPE::absorb);
    f->AddImpulse(changeItem->selfRig2D->velocity());
    f->selfRig2D->setAngularVelocity(changeItem->selfRig2D->angularVelocity());

    RemoveItemFromList(changeItem);
    RemoveItemFromScene(changeItem);
    // New figures go to the end of the roster, and the touch walk starts from the end, so the
    // newest is tried first.
    list_Items.emplace_back(f);
    // A smaller z is nearer the viewer, so the effect shows just in front of the figure.
    if (template_ChangeFigure)
        scene().instantiate(*template_ChangeFigure,
                            f->transform().position() - engine::Vec3{0, 0, 0.01f});
    PlaySound(SOUND_TYPE::ITEM_CHANGE);
    return f;
}

// Touches alternate by the action count: at 0 the figure is swapped and patterned, at 1 it only
// spins, at 2 it is patterned again.
void Game_General::GameType_ChangeItemPattern(ItemPhysics* changeItem) {
    if (currentActionType.GetCurrentActionCount() % 2 == 1) {
        AddAngularVelocity(changeItem, 500);
        PlaySound(SOUND_TYPE::ROTATE);
        return;
    }
    ItemPhysics* f = GameType_ChangeItemFigure(changeItem);
    ItemColorController* looks = f->script_ItemColorController;
    // Pattern 0 means that none is shown, so the draw starts at 1.
    const int p = UsefulFeatures::GenerateRndId(1, ItemColorController::MAX_PATTERN_COUNT + 1,
                                                static_cast<float>(looks->CurrentPatternID()));
    looks->patternSprite->setTexture(
        ItemColorController::PatternTextureName(static_cast<std::int32_t>(f->selfFigureType), p));
    looks->ShowPatternImmediately(p);
}

// Splits a figure into two of the same template. Each side shrinks by the square root of two, so
// the area is kept: a size of 1 becomes two of 0.7071, and 0.5 + 0.5 = 1.
void Game_General::GameType_Disintegration(ItemPhysics* disintegrationItem, engine::Vec3 pos) {
    // A figure already at the smallest size is left whole, though ApplyTouchAction still counts
    // the touch.
    if (!disintegrationItem->IsCanDisintegrationBySize()) return;
    const engine::Vec3 at = disintegrationItem->transform().position();
    const float theta = UsefulFeatures::GetAngle(at, pos) * engine::kDeg2Rad;
    ItemPhysics* n = GenerateItem(disintegrationItem->ObjectTemplateId());
    if (!n) return;
    // Copying comes first because it also overwrites position and kinematic state, which the next
    // lines set anew. Both halves then shrink from the same full size.
    n->CopyItemParam(disintegrationItem);
    // The angle is measured from straight up, turning left: 0 degrees gives an offset of (0, 10)
    // and 90 degrees gives (-10, 0).
    n->transform().setPosition({at.x - kSplitOffset * std::sin(theta),
                                at.y + kSplitOffset * std::cos(theta), GetAvailablePositionZ()});
    n->selfRig2D->setKinematic(false);
    disintegrationItem->DecreaseSize();
    n->DecreaseSize();
    // The halves lie only 10 units apart, so they usually overlap; recording the pair lets them
    // drift apart instead of colliding at once.
    CheckToPentration(n);
    AddAngularVelocity(n, 100);
    // DecreaseSize stores the new size at once and only the drawing lags behind, so
    // IsCanDisintegrationBySize already answers for the halves.
    CheckAllItemsDisintegrationAre();
    PlaySound(SOUND_TYPE::DISINTEGRATION);
}

void Game_General::GameType_RemoveItem(ItemPhysics* removeItem) {
    // The explosion is placed at the figure's position, so it is made before the figure leaves the
    // scene.
    removeItem->Explode();
    RemoveItemFromScene(removeItem);
    RemoveItemFromList(removeItem);
    PlaySound(SOUND_TYPE::BUBBLE);
}

void Game_General::GameType_AddItem(engine::Vec3 pos) {
    // Worked out before GenerateItem, so from the field without the new figure.
    const engine::Vec2 s = CalculateSpriteItemScale();
    ItemPhysics* f = GenerateItem(engine::Random::range(0, TemplateCount()));
    if (!f) return;
    engine::Vec3 euler = f->transform().eulerAngles();
    euler.z = static_cast<float>(engine::Random::range(0, 360));
    f->transform().setEulerAngles(euler);
    f->selfRig2D->setKinematic(false);
    f->SpriteItemScale(s);
    // Applies the size at once, without the tween, and sets the mass that the impulse below acts
    // on.
    f->OnScaleUpdate(s);
    f->transform().setPosition(CheckBorder({pos.x, pos.y, GetAvailablePositionZ()}, f));
    f->selfTriger->gameObject().setActive(true);
    AddAngularVelocity(f, 50);
    const int b = engine::Random::range(5, 10);
    const int c = UsefulFeatures::GetSign();
    const int d = engine::Random::range(5, 10);
    const int e = UsefulFeatures::GetSign();
    // Only the direction comes from the random numbers, as the length is H × 0.05 at distance 0.
    // The push points away from the second point: an offset of (5, 9) sends the figure down and to
    // the left.
    f->AddImpulse(GetImpulse(pos.xy(),
                             {pos.x + static_cast<float>(b * c), pos.y + static_cast<float>(d * e)},
                             0.05f, 0));
    CheckToPentration(f);
    GenerateFog(f);
    PlaySound(f->GetSound());
}

namespace {

// The jump of the face modes: towards the middle of the field, mostly upwards or downwards.
engine::Vec2 FaceJump(engine::Vec3 at) {
    // The second point lies further out than the figure and the push points away from it, so
    // inwards. At (100, -40) with a = 3 and c = 8 the point is (103, -48), and the figure jumps
    // along (-3, 8), left and up. A coordinate of 0 counts as negative.
    const int a = engine::Random::range(2, 5);
    const int c = engine::Random::range(5, 10);
    const float sx = at.x > 0 ? 1.0f : -1.0f;
    const float sy = at.y > 0 ? 1.0f : -1.0f;
    return Game_General::GetImpulse(
        at.xy(), {at.x + static_cast<float>(a) * sx, at.y + static_cast<float>(c) * sy}, 1.5f, 0);
}

}  // namespace

void Game_General::GameType_Face(ItemPhysics* faceItem) {
    PlaySound(SOUND_TYPE::FACE);
    faceItem->AddImpulse(FaceJump(faceItem->transform().position()));
    AddAngularVelocity(faceItem, 200);
    if (faceItem->script_FaceController) faceItem->script_FaceController->SetEmotion();
}

void Game_General::GameType_FaceShake(ItemPhysics* faceItem) {
    FaceController* face = faceItem->script_FaceController;
    // A figure that is still laughing ignores the touch, and the touch is not counted. That is why
    // this mode counts for itself.
    if (face && face->IsLaught()) return;
    faceItem->AddImpulse(FaceJump(faceItem->transform().position()));
    AddAngularVelocity(faceItem, 200);
    if (face) face->Laught();
    currentActionType.AddCurrentActionCount();
    engine::DeviceActions::current().vibrate();
}

// Decides which of two touching figures swallows the other. Both may report the same contact; the
// first report freezes the loser and switches its collider off, so the second one stops at the
// IsOn test.
void Game_General::OnItemPhysicsCollision(ItemPhysics* item, const engine::Collision2D& col) {
    const engine::Transform* parent = col.otherCollider->transform().parent();
    ItemPhysics* o = parent ? GetItemByObject(&parent->gameObject()) : nullptr;
    if (!o || !IsOn(item->selfCollider) || !IsOn(o->selfCollider)) return;

    const float own = item->SpriteItemScale().magnitude(), other = o->SpriteItemScale().magnitude();
    // The larger figure wins by its stored size, not the drawn one. At equal size the one in
    // front, with the smaller z, wins.
    const bool itemSwallows = own > other || (own == other && item->transform().position().z <
                                                                  o->transform().position().z);
    ItemPhysics* swallower = itemSwallows ? item : o;
    ItemPhysics* swallowed = itemSwallows ? o : item;
    // Figures that still have an overlap to resolve neither swallow nor get swallowed.
    if (!item->List_PentrationObjects().empty() || !o->List_PentrationObjects().empty()) return;
    swallower->IncreaseSize(swallowed);
    swallower->AddAbsorbObject(swallowed);
    PlaySound(SOUND_TYPE::SUCK);
}

void Game_General::OnItemPhysicsAbsorbComplete(ItemPhysics* item) {
    // AddAbsorbObject made the figure a child of its swallower; it must be detached before it goes
    // back, or it would keep moving with it.
    item->transform().setParent(&transform(), true);
    RemoveItemFromScene(item);
    RemoveItemFromList(item);
    // A swallowed figure stays in the roster until this point, so one entry left means that no
    // other swallowing is still under way.
    if (list_Items.size() == 1) currentActionType.SetNextGameType();
}

// Records each overlap on both sides, because each figure pushes only itself away and clears only
// its own record.
void Game_General::CheckToPentration(ItemPhysics* newItem) {
    for (std::size_t i = 0; i < list_Items.size(); ++i) {
        ItemPhysics* f = list_Items[i].item;
        if (f == newItem) continue;
        if (CheckIntersection::Check(*newItem->selfTriger, *f->selfTriger)) {
            newItem->AddPentrationObject(f);
            f->AddPentrationObject(newItem);
        }
    }
}
