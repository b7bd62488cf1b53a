// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppFlow.h"

#include "audio/AudioController.h"
#include "effects/ScreenCover.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "scenes/MenuControls.h"
#include "scenes/MenuScene.h"
#include "scenes/PlayScene.h"

namespace {

// Carries the app from one scene to the other and decides when it should end. show() begins a
// switch and waits for the cover's message, which receiveMessage() turns into replaceScene(); a
// completed hold gets there straight from update(). Both ways call beginSwitch() first, and
// build() then runs inside the scene load, after which switching_ is cleared.
constexpr const char* kCoveredMessage = "OnCovered";

}  // namespace

// Null comes back if either scene fails, so a first scene that was built does not count as a start
// when the other's art is broken.
AppFlow* AppFlow::start(engine::Scene& scene, AppScene first, std::string& error) {
    engine::GameObject& object = scene.createObject("AppFlow");
    scene.keepAcrossLoads(object);
    AppFlow& flow = object.addComponent<AppFlow>();
    engine::GameObject& hold = scene.createObject("ExitGesture");
    scene.keepAcrossLoads(hold);
    flow.hold_ = engine::Ref<ExitGestureCover>(&hold.addComponent<ExitGestureCover>());
    // Each scene leads to the other (a kiosk's hold brings the menu): art that
    // either cannot do without stops the start now, all of it named at once.
    const bool otherArt = first == AppScene::Menu ? checkPlayArt(scene) : checkMenuArt(error);
    if (!flow.build(first)) {
        error = flow.error_;
        return nullptr;
    }
    return otherArt ? &flow : nullptr;
}

void AppFlow::show(AppScene target) {
    if (switching_ || quitRequested_ || target == shown_) return;
    beginSwitch(target);
    ScreenCover::of(scene()).fadeIn(&gameObject(), kCoveredMessage);
}

bool AppFlow::receiveMessage(std::string_view name) {
    if (name != kCoveredMessage) return false;
    if (switching_) replaceScene();
    return true;
}

// Calling beginSwitch() directly goes past show()'s test for the scene in view, so a hold in the
// menu can rebuild the menu when menuHoldQuits_ is false.
void AppFlow::update() {
    if (switching_ || quitRequested_ || !hold_ || !hold_->complete()) return;
    if (shown_ == AppScene::Menu && menuHoldQuits_) {
        quitRequested_ = true;
        return;
    }
    // The hold has left the screen black: the menu can come at once.
    beginSwitch(AppScene::Menu);
    replaceScene();
}

void AppFlow::beginSwitch(AppScene target) {
    switching_ = true;
    target_ = target;
    if (hold_) {
        // Clears the completed state too; left set, it would make update() start another switch as
        // soon as this one ended.
        hold_->restart();
        hold_->setEnabled(false);
    }
    AudioController::of(scene()).fadeOutAll();
}

void AppFlow::replaceScene() {
    scene().load([self = engine::Ref<AppFlow>(this)](engine::Scene&) {
        if (!self) return;
        // A failed build still ends the switch, but quitRequested_ then keeps show() and update()
        // from starting another.
        if (!self->build(self->target_)) self->quitRequested_ = true;
        self->switching_ = false;
        if (self->hold_) self->hold_->setEnabled(true);
    });
}

bool AppFlow::build(AppScene target) {
    engine::Scene& s = scene();
    if (target == AppScene::Play) {
        // The play controller brings its field out of black itself.
        if (!buildPlayScene(s)) {
            failed_ = true;
            return false;
        }
    } else {
        if (!s.findService<engine::TweenSystem>()) s.addService<engine::TweenSystem>();
        const MenuScene menu = buildMenuScene(s, error_);
        if (!menu.navigation) {
            failed_ = true;
            return false;
        }
        wireMenuControls(menu, {.play = [self = engine::Ref<AppFlow>(this)] {
                             if (self) self->show(AppScene::Play);
                         }});
        ScreenCover::of(s).fadeOut();
    }
    // Changed only once the build has succeeded; after a failure shown_ still names the scene
    // before.
    shown_ = target;
    engine::Log::debug(target == AppScene::Play ? "scene: play" : "scene: menu");
    return true;
}
