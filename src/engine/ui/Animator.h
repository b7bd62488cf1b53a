// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays an AnimatorController on its object's UI element (its UiRect): one
// state at a time, tweening the element's offset, scale and opacity on
// unscaled time, so that menus move while the game clock stands still. After
// a parameter changes, a state is entered or a state ends, the transitions
// are tried and the first that applies is taken. An idle animator (its state
// ended, nothing changed) does no work and lets the scene rest; a busy one
// keeps it awake, so that transitions run at the frame rate. Parameters and the state keep while
// the object is inactive; an inactive animator does not advance.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/AnimatorController.h"

namespace engine {

class Animator : public Component {
public:
    using StateEndedHandler = std::function<void(const std::string& state)>;

    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // A boolean parameter; one never set reads false.
    void setBool(std::string_view name, bool value);
    bool boolValue(std::string_view name) const;

    bool hasState(std::string_view name) const;
    // Enters `state` at once, from the pose the element has now; a name the
    // controller does not have changes nothing.
    void play(std::string_view state);
    // The state playing; empty before the first.
    const std::string& stateName() const;
    // True once the state playing has reached its end.
    bool stateEnded() const { return ended_; }
    // Called each time a state has played to its end, with its name, before
    // the transitions that wait for the end are tried.
    void setOnStateEnded(StateEndedHandler handler) { onStateEnded_ = std::move(handler); }

    void start() override;
    void update() override;

private:
    struct Channel {
        Vec2 from, to;
        bool active = false;
    };
    void enter(const AnimatorState& state);
    void apply(float progress);
    void takeTransitions();
    bool holds(const AnimatorTransition& t) const;
    // Keeps the scene awake while a state plays or a change waits to be weighed.
    void restOrWake();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<std::pair<std::string, bool>> parameters_;
    const AnimatorState* state_ = nullptr;
    double elapsed_ = 0;
    bool ended_ = false;
    bool changed_ = false;  // the transitions may apply now
    Channel offset_, scale_, opacity_;
    StateEndedHandler onStateEnded_;
};

}  // namespace engine
