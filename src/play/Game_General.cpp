/*
 * Runs the field: start fills the pool, fixes the start size from the screen's shape and sets the
 * first item moving, and update then handles touch, acceleration and arrows in that order. Items
 * are kept in two places, the pool and list_Items. GenerateItem takes one from the pool and enters
 * it in the list; RemoveItemFromScene and RemoveItemFromList undo the two halves separately, so
 * taking an item out of play needs both. Other methods work out free depths, sizes and places from
 * the listed items and the view.
 */
#include "play/Game_General.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioController.h"
#include "common/UsefulFeatures.h"
#include "effects/CameraFadeController.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "looks/FaceController.h"
#include "looks/ItemColorController.h"

namespace {

// Below this aspect (width / height) the whole field shrinks with the screen.
constexpr float kNarrowestAspect = 0.5621951f;

void Park(ItemPhysics* item, engine::Vec3 at) {
    item->Freeze();
    item->transform().setPosition(at);
}

}  // namespace

engine::Vec2 Game_General::GetImpulse(engine::Vec2 itemPos1, engine::Vec2 itemPos2, float k,
                                      float dist) {
    const float theta =
        UsefulFeatures::GetAngle(engine::Vec3(itemPos1), engine::Vec3(itemPos2)) * engine::kDeg2Rad;
    // The push fades evenly with distance: with a view 1000 high, k 0.5 and dist 250 the length is
    // 1000 * 0.5 * 0.75 = 375, and from 1000 on it is 0.
    const float f = 1 - std::min(dist, 1000.0f) / 1000.0f;
    const float length = UsefulFeatures::CameraSize().y * k * f;
    return {length * std::sin(theta), -(length * std::cos(theta))};
}

// --- lifecycle ------------------------------------------------------------

void Game_General::awake() {
    instance = this;
    prevAcceleration = {};
}

void Game_General::onDestroy() {
    // Cleared only while it still points here, so a newer object that has registered itself stays
    // registered.
    if (instance == this) instance = nullptr;
}

void Game_General::start() {
    instance = this;
    const engine::Camera* camera = engine::Camera::main();
    const float aspect = camera ? camera->aspect() : 1.0f;
    if (aspect < kNarrowestAspect) {
        // An aspect of 0.5 gives a scale of about 0.89 on both axes.
        const float a = aspect / kNarrowestAspect;
        transform().setLocalScale({a, a, 1});
    }
    CameraFadeController::Instance().CameraFadeOut();
    currentActionType.OnActiontSructChangeGameType = [this] { OnActiontSructChangeGameType(); };
    GenerateStartItems(10);
    // Must come before PlaceStartItem, which reads it. An aspect of 0.6 gives 0.5 * 0.8 = 0.4;
    // from 0.75 on it stays 0.5.
    ItemPhysics::StartItemScale(engine::Vec2{0.5f, 0.5f} * std::min(aspect * 4 / 3, 1.0f));
    ItemPhysics* first = PlaceStartItem();
    prevAcceleration = engine::Input::acceleration().xy();
    if (first) first->AddImpulse({1, 1});
}

void Game_General::update() {
    TouchRegistration();
    AccelerationDetection();
    ArrowControl();
}

ItemPhysics* Game_General::PlaceStartItem() {
    if (TemplateCount() == 0) return nullptr;
    ItemPhysics* f = GenerateItem(engine::Random::range(0, TemplateCount()));
    if (!f) return nullptr;
    f->transform().setPosition({0, 0, 0});
    f->SpriteItemScale(ItemPhysics::StartItemScale());
    f->OnScaleUpdate(f->SpriteItemScale());
    // Park froze the item when it was prepared, so it must be released before start pushes it.
    f->selfRig2D->setKinematic(false);
    if (f->script_FaceController) f->script_FaceController->Show(true);
    return f;
}

// --- pool and roster ------------------------------------------------------

void Game_General::GenerateStartItems(int count) {
    for (int i = 0; i < static_cast<int>(List_ObjectArray().size()); ++i) {
        for (int n = 0; n < count; ++n) {
            auto* item = static_cast<ItemPhysics*>(getNewObject(i));
            // When no new object comes, the rest of this type is given up and the next type
            // begins.
            if (!item) break;
            item->GenerateFace();
            item->selfTriger->gameObject().setActive(false);
            SetInitItemPhysics(item);
            addObject(item, i, true);
        }
    }
}

ItemPhysics* Game_General::TakeFromPool(int objectID) {
    auto* item = static_cast<ItemPhysics*>(getObject(objectID));
    if (item && !item->script_FaceController) item->GenerateFace();
    return item;
}

ItemPhysics* Game_General::GenerateItem(int objectID) {
    ItemPhysics* item = TakeFromPool(objectID);
    if (!item) return nullptr;
    SetInitItemPhysics(item);
    list_Items.emplace_back(item);
    item->selfCollider->gameObject().setActive(true);
    item->selfTriger->gameObject().setActive(true);
    // Items brought in during the absorb mode can absorb from the start; a pooled item's earlier
    // setting is overwritten.
    item->IsCanAbsorb(currentActionType.CurrentGameType() == GAME_TYPE::absorb);
    if (item->script_FaceController) item->script_FaceController->Show(true);
    return item;
}

void Game_General::SetInitItemPhysics(ItemPhysics* item) {
    // The collision handler doubles as the mark of a prepared item, so a recycled one keeps its
    // parent and place instead of being parked again.
    if (item->OnItemPhysicsCollision) return;
    item->transform().setParent(&transform(), true);
    Park(item, startGenerationPos);
    item->transform().setLocalScale({1, 1, 1});
    item->OnItemPhysicsCollision = [this](ItemPhysics* i, const engine::Collision2D& c) {
        OnItemPhysicsCollision(i, c);
    };
    item->OnItemPhysicsAbsorbComplete = [this](ItemPhysics* i) { OnItemPhysicsAbsorbComplete(i); };
}

void Game_General::RemoveItemFromScene(ItemPhysics* removeItem) {
    addObject(removeItem, removeItem->ObjectTemplateId(), true);
    if (removeItem->script_FaceController)
        removeItem->script_FaceController->CurrentFaceType(FaceController::FACE_TYPE::normal);
    Park(removeItem, startGenerationPos);
    if (removeItem->script_FaceController) removeItem->script_FaceController->Show(false);
}

void Game_General::RemoveItemFromList(ItemPhysics* removeItem) {
    auto it = std::find_if(list_Items.begin(), list_Items.end(),
                           [&](const ItemPhysicsStruct& e) { return e.item == removeItem; });
    if (it != list_Items.end()) list_Items.erase(it);
}

bool Game_General::IsInPlay(const ItemPhysics* item) const {
    return std::any_of(list_Items.begin(), list_Items.end(),
                       [&](const ItemPhysicsStruct& e) { return e.item == item; });
}

ItemPhysics* Game_General::GetItemByObject(const engine::GameObject* go) const {
    for (const ItemPhysicsStruct& e : list_Items)
        if (&e.item->gameObject() == go) return e.item;
    return nullptr;
}

float Game_General::GetAvailablePositionZ() const {
    // Each clash lowers the candidate by 0.001 and starts the search again from the first item:
    // with 0 and -0.001 taken the result is -0.002.
    float candidate = 0;
    for (bool taken = true; taken;) {
        taken = false;
        for (const ItemPhysicsStruct& e : list_Items) {
            if (e.item->transform().position().z == candidate) {
                candidate -= 0.001f;
                taken = true;
                break;
            }
        }
    }
    return candidate;
}

engine::Vec2 Game_General::CalculateSpriteItemScale() const {
    float sum = 0;
    for (const ItemPhysicsStruct& e : list_Items)
        sum += e.item->SpriteItemScale().x * e.item->SpriteItemScale().x;
    const float start = ItemPhysics::StartItemScale().x;
    const engine::Vec2 addCount =
        currentActionType.CountGameArr()[static_cast<std::size_t>(GAME_TYPE::add_figure)];
    // Squares stand for areas: with a start of 0.5, one item of 0.3 and four additions left, 0.25
    // - 0.09 = 0.16 remains, and the new item gets 0.4 / 2 = 0.2.
    const float remaining = start * start - sum;
    const float additions = addCount.y - addCount.x;
    // With the field already full, or the mode set without its limit, there is no
    // share left to give: the new figure takes the smallest size instead of a
    // square root of a negative number or a division by zero.
    if (remaining <= 0 || additions < 1) {
        const float smallest = start / 2.828427f;
        return {smallest, smallest};
    }
    const float s = std::sqrt(remaining) / std::sqrt(additions);
    return {s, s};
}

engine::Vec3 Game_General::CheckBorder(engine::Vec3 pos, ItemPhysics* item) const {
    const engine::Vec3 e = item->selfTriger->bounds().extents;
    const engine::Vec2 view = UsefulFeatures::CameraSize();
    const float w = view.x / 2, h = view.y / 2;
    // The extents are half sizes: with a half width of 300 and an extent of 40, an x of 280 moves
    // back to 260.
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

void Game_General::GenerateFog(ItemPhysics* item) {
    if (!template_Fog) return;
    engine::GameObject& fog = scene().instantiate(
        *template_Fog, item->transform().position() - engine::Vec3{0, 0, 0.01f});
    ItemColorController* looks = item->script_ItemColorController;
    auto* effect = fog.getComponent<engine::ParticleSystem>();
    // Without an effect or colours the fog stays as its template made it.
    if (!effect || looks->list_Colors.empty()) return;
    const int index =
        std::clamp(looks->CurrentColor(), 0, static_cast<int>(looks->list_Colors.size()) - 1);
    effect->setStartColor(looks->list_Colors[static_cast<std::size_t>(index)].innerColor.toColor());
}

void Game_General::AddAngularVelocity(ItemPhysics* item, float k) {
    const float omega = item->selfRig2D->angularVelocity();
    const float s = omega >= 0 ? -1.0f : 1.0f;
    const float r = engine::Random::range(0.75f, 1.25f);
    // Turns the spin round and adds to it: at 30 with k 100 and r 1 the result is -100 - 30 =
    // -130, at -30 it is 130. An item at rest counts as positive.
    item->selfRig2D->setAngularVelocity(s * r * k - omega);
}

void Game_General::CheckAllItemsDisintegrationAre() {
    // One item that can still disintegrate keeps the mode; with none left, or an empty list, the
    // next one begins.
    for (const ItemPhysicsStruct& e : list_Items)
        if (e.item->IsCanDisintegrationBySize()) return;
    currentActionType.SetNextGameType();
}

void Game_General::PlaySound(SOUND_TYPE type) {
    if (AudioController::instance) AudioController::instance->PlaySoundEffect(type);
}
