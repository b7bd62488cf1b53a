// Touch (or mouse), tilt and arrow keys of the play scene.

#include <vector>

#include "common/UsefulFeatures.h"
#include "effects/BgColorController.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "play/Game_General.h"

namespace {

// With GetImpulse this gives H × 0.05 at distance 0, half of that at 500 and nothing from 1000 on.
constexpr float kTouchPush = 0.05f;
constexpr float kPointerStartDistance = 50;  // pixels from the down point
// The pointer trails the finger in front of the figures (the touch's own world
// point lies at the camera's depth, where nothing is drawn).
constexpr float kPointerZ = -1;

// The depth of 0 puts the point at the camera's own depth; without a camera the screen point is
// passed on unchanged.
engine::Vec3 WorldPoint(engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->screenToWorldPoint({screen.x, screen.y, 0}) : engine::Vec3(screen);
}

bool Differs(engine::Vec2 a, engine::Vec2 b) {
    return (a - b).sqrMagnitude() >= 1e-10f;
}

}  // namespace

void Game_General::TouchRegistration() {
    using engine::Input;
    // The mouse on a desktop, the first finger elsewhere.
    engine::Vec2 p;
    bool began, ended;
    if (Input::deviceType() == engine::DeviceType::Desktop) {
        p = Input::mousePosition();
        began = Input::getMouseButtonDown();
        ended = Input::getMouseButtonUp();
    } else {
        // Without a finger on the screen there is nothing to read, and getTouch(0) needs at least
        // one.
        if (Input::touchCount() == 0) return;
        const engine::Touch& t = Input::getTouch(0);
        p = t.position;
        began = t.phase == engine::TouchPhase::Began;
        ended = t.phase == engine::TouchPhase::Ended;
    }
    // prevPos is the down point and is not updated while moving. A finger held away from it
    // therefore goes on pushing each frame, even when it rests.
    if (isTouchDown && Differs(p, prevPos)) {
        CalculateDistanceTouch(p);
        OnFingerMove(p);
    }
    if (began) {
        // The distances must be fresh before either handler runs, as both read touchDist from the
        // roster.
        CalculateDistanceTouch(p);
        OnFingerTouch(p);
        isTouchDown = true;
        prevPos = p;
        return;
    }
    // Comes after the move step, so movement in the frame of the release still counts.
    if (ended) OnFingerTouchUp();
}

void Game_General::CalculateDistanceTouch(engine::Vec2 pos) {
    // The handlers read a distance of 0 as a touch on the figure itself.
    for (ItemPhysicsStruct& e : list_Items) e.TouchDist(e.item->OnTouch(pos));
}

// The first touched figure from the end of the roster gets the mode's action, and figures away
// from the finger are pushed off. Other figures under the finger are left alone.
void Game_General::OnFingerTouch(engine::Vec2 pos) {
    touchWorldPos = WorldPoint(pos);
    // The walk goes over the roster as it stands at the touch: an action may take
    // the touched figure out or append new ones, and neither changes who is walked.
    const std::vector<ItemPhysicsStruct> walk = list_Items;
    bool found = false;
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
        ItemPhysics* figure = it->item;
        // Only the action can take figures out during the walk, so the test is needed only after
        // it has run.
        if (found && !IsInPlay(figure)) continue;
        if (it->touchDist != 0) {
            figure->AddImpulse(GetImpulse(figure->transform().position().xy(), touchWorldPos.xy(),
                                          kTouchPush, it->touchDist),
                               engine::ForceMode2D::Impulse);
        } else if (!found) {
            found = true;
            ApplyTouchAction(figure);
        }
    }
    if (found) return;
    // Reached only when no figure was under the finger; the background changes colour in every
    // mode.
    ApplyEmptySpaceAction();
    if (BgColorController::instance) BgColorController::instance->SetRndColor();
}

void Game_General::OnFingerMove(engine::Vec2 pos) {
    const engine::Vec3 w = WorldPoint(pos);
    const std::size_t n = list_Items.size();
    // Once the finger has gone beyond the start distance this stays true until release, even if it
    // comes back.
    if (!isPointerMove) isPointerMove = (prevPos - pos).magnitude() > kPointerStartDistance;
    if (isPointerMove)
        if (engine::ParticleSystem* pointer = CurrentPointer())
            pointer->transform().setPosition({w.x, w.y, kPointerZ});
    // The count is taken beforehand, so figures added meanwhile are not reached, and the second
    // bound guards against a roster that has shrunk.
    for (std::size_t i = 0; i < n && i < list_Items.size(); ++i) {
        const ItemPhysicsStruct& e = list_Items[i];
        const engine::Vec2 v =
            GetImpulse(e.item->transform().position().xy(), w.xy(), kTouchPush, e.touchDist);
        // A figure under the finger that still overlaps another gets no push here, since
        // onTriggerStay2D is already moving it.
        if (e.touchDist != 0 || e.item->List_PentrationObjects().empty())
            e.item->AddImpulse(v, engine::ForceMode2D::Impulse);
    }
}

void Game_General::OnFingerTouchUp() {
    isTouchDown = false;
    isPointerMove = false;
    CurrentPointer(nullptr);
}

engine::ParticleSystem* Game_General::CurrentPointer() {
    // Made on first use, with one random effect for the whole stroke; the result is null when
    // there are no templates.
    if (!currentPointer && !list_Pointer.empty()) {
        const auto& recipe = list_Pointer[static_cast<std::size_t>(
            engine::Random::range(0, static_cast<int>(list_Pointer.size())))];
        currentPointer = scene().instantiate(*recipe).getComponent<engine::ParticleSystem>();
    }
    return currentPointer.get();
}

void Game_General::CurrentPointer(std::nullptr_t) {
    // The effect only stops looping, so particles already out can finish. Dropping the reference
    // makes the next stroke create a new one.
    if (engine::ParticleSystem* pointer = currentPointer.get()) pointer->setLooping(false);
    currentPointer = nullptr;
}

void Game_General::AccelerationDetection() {
    // The force follows the change in tilt since the last call, so a device held steadily at an
    // angle pushes nothing. This relies on being called every frame.
    const engine::Vec2 a = engine::Input::acceleration().xy();
    const engine::Vec2 p = prevAcceleration;
    prevAcceleration = a;
    const float h = UsefulFeatures::CameraSize().y;
    const engine::Camera* camera = engine::Camera::main();
    const float aspect = camera ? camera->aspect() : 1.0f;
    const std::size_t n = list_Items.size();
    for (std::size_t i = 0; i < n && i < list_Items.size(); ++i) {
        ItemPhysics* f = list_Items[i].item;
        const float m = f->selfRig2D->mass();
        // Multiplying by the mass gives all figures the same acceleration. A change of 0.1 in x
        // with height 10 and aspect 2 gives 0.1 × 10 × 125 × 2 = 250.
        f->AddImpulse({(a.x - p.x) * h * 125 * aspect * m, (a.y - p.y) * h * 125 * m},
                      engine::ForceMode2D::Force);
    }
}

void Game_General::ArrowControl() {
    using engine::Input;
    using engine::Key;
    // Keys are tested in the order left, right, up, down and the first one held wins, so there is
    // no diagonal push. The mass factor below makes light and heavy figures speed up alike.
    const float f = UsefulFeatures::CameraSize().y * 5;
    engine::Vec2 v;
    if (Input::getKey(Key::Left))
        v = {-f, 0};
    else if (Input::getKey(Key::Right))
        v = {f, 0};
    else if (Input::getKey(Key::Up))
        v = {0, f};
    else if (Input::getKey(Key::Down))
        v = {0, -f};
    else
        return;
    for (const ItemPhysicsStruct& e : list_Items)
        e.item->AddImpulse(v * e.item->selfRig2D->mass(), engine::ForceMode2D::Force);
}
