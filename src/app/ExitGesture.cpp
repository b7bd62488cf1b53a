// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExitGesture.h"

#include <algorithm>

#include "effects/ScreenCover.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

namespace {

// Times a hold, either Ctrl with Q and no other key or one finger in each upper corner, and
// darkens the screen cover as it goes on. ExitGestureCover::update() passes the input to
// advance(), which asks isHeld() and adds up the time, then turns the returned progress into
// opacity. A hold let go early starts again from zero, and after restart() a release must come
// before the next one counts.
bool keysHeld(const engine::InputFrame& frame) {
    using engine::Key;
    auto bit = [](Key k) { return static_cast<std::size_t>(k); };
    const bool ctrl = frame.keysHeld[bit(Key::LeftCtrl)] || frame.keysHeld[bit(Key::RightCtrl)];
    auto others = frame.keysHeld;
    others.reset(bit(Key::LeftCtrl)).reset(bit(Key::RightCtrl)).reset(bit(Key::Q));
    return ctrl && frame.keysHeld[bit(Key::Q)] && others.none();
}

bool cornersHeld(const engine::InputFrame& frame, engine::Vec2 screen, float cornerSize) {
    // At 1280 x 720 with a cornerSize of 0.2 the side is 144, so a finger counts at y from 576 up
    // and x up to 144 or from 1136.
    const float side = std::min(screen.x, screen.y) * cornerSize;
    int left = 0, right = 0, held = 0;
    for (const engine::Touch& t : frame.touches) {
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Cancelled)
            continue;
        // Counted before the corner test, so a third finger anywhere on the screen breaks the
        // hold.
        ++held;
        // Screen y runs up from the bottom.
        if (t.position.y < screen.y - side) continue;
        if (t.position.x <= side) ++left;
        if (t.position.x >= screen.x - side) ++right;
    }
    return held == 2 && left == 1 && right == 1;
}

}  // namespace

bool ExitGesture::isHeld(const engine::InputFrame& frame, engine::Vec2 screen) const {
    return keysHeld(frame) || cornersHeld(frame, screen, def_.cornerSize);
}

float ExitGesture::advance(const engine::InputFrame& frame, engine::Vec2 screen, float seconds) {
    if (complete_) return 1;
    if (!isHeld(frame, screen)) {
        heldSeconds_ = 0;
        awaitingRelease_ = false;
        return 0;
    }
    if (awaitingRelease_) return 0;
    heldSeconds_ += std::max(seconds, 0.0f);
    // A millisecond's grace for the rounding of many frame times summed.
    complete_ = heldSeconds_ >= def_.holdSeconds - 1e-3f;
    return progress();
}

void ExitGesture::restart() {
    complete_ = false;
    heldSeconds_ = 0;
    awaitingRelease_ = true;
}

float ExitGesture::progress() const {
    if (complete_) return 1;
    // The test avoids dividing by zero; a hold of zero seconds shows 0 until advance() completes
    // it on the first held frame.
    return def_.holdSeconds > 0 ? std::clamp(heldSeconds_ / def_.holdSeconds, 0.0f, 1.0f) : 0.0f;
}

void ExitGestureCover::update() {
    if (gesture_.complete()) return;
    const float before = gesture_.progress();
    const engine::Vec2 screen{static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())};
    // Real time: the hold lasts as long for a paused game.
    const float progress = gesture_.advance(scene().service<engine::Input>().frame(), screen,
                                            engine::Time::unscaledDeltaTime());
    // With no hold before or now the cover is left alone, so a fade started elsewhere runs on.
    if (progress == 0 && before == 0) return;
    ScreenCover& cover = ScreenCover::of(scene());
    if (progress > 0) {
        if (before == 0) {
            // The hold takes over from any fade under way, from where that fade stands.
            cover.stopFade();
            coverAtStart_ = cover.opacity();
        }
        // From an opacity of 0.4, half the hold gives 0.4 + 0.6 * 0.5 = 0.7, and a completed hold
        // gives 1.
        cover.setOpacity(coverAtStart_ + (1 - coverAtStart_) * progress);
    } else if (before > 0) {
        cover.fadeOut();
    }
}
