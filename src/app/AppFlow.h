// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The app's two scenes and the way between them: the main menu and the play
// scene, each built afresh into the one engine scene. A switch goes through the
// black cover: it fades in, the old scene is replaced between two frames and
// the new one comes out of black. The flow, the cover, the audio and the adult
// hold are kept across the loads.
//
//   menu   Play fades into the play scene; the adult hold quits the app
//   play   the adult hold (the screen black at its end) brings back the menu
//
// While a switch is under way the hold is off, and a hold under way when it
// began ends there: the next one counts once the hands have let go. The
// menu's music fades out on the way to play, and whatever sounds in play fades
// out on the way back.

#include <string>
#include <string_view>

#include "app/AppScene.h"
#include "app/ExitGesture.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Scene;
}

class AppFlow : public engine::Component {
public:
    // Builds `first` into `scene` at once, coming out of black, with the flow
    // and the adult hold kept across loads. The other scene's art is checked
    // too: the play scene's for a start in the menu, the menu's for one in play. Null when the art
    // of a scene is broken: each broken part has said so in an error line, and `error` may say
    // more.
    static AppFlow* start(engine::Scene& scene, AppScene first, std::string& error);

    AppScene shown() const { return shown_; }
    bool switching() const { return switching_; }
    // The app should end now: the hold completed in the menu, or a scene
    // could not be built on the way (failed()).
    bool quitRequested() const { return quitRequested_; }
    bool failed() const { return failed_; }
    // What more there is to say about a scene that could not be built (the
    // missing font), beyond the error lines of its broken parts; often "".
    const std::string& error() const { return error_; }

    // Fades to black and shows `target` once the screen is black; nothing while
    // a switch is under way or for the scene in view.
    void show(AppScene target);
    // Whether the hold in the menu quits (the default). Where the app cannot quit
    // (a web page), it brings a fresh menu out of black instead.
    void setMenuHoldQuits(bool quits) { menuHoldQuits_ = quits; }

    void update() override;
    // "OnCovered": the cover has faded in for the switch.
    bool receiveMessage(std::string_view name) override;

private:
    // Ends any hold and keeps the next one off, and fades out what sounds.
    void beginSwitch(AppScene target);
    // Replaces the scene by the target, between frames when asked for during one.
    void replaceScene();
    // Builds `target` into the emptied scene; false when its art is broken.
    bool build(AppScene target);

    engine::Ref<ExitGestureCover> hold_;
    AppScene shown_ = AppScene::Menu;
    AppScene target_ = AppScene::Menu;
    bool switching_ = false;
    bool quitRequested_ = false;
    bool menuHoldQuits_ = true;
    bool failed_ = false;
    std::string error_;
};
