// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InputScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

using engine::Key;
using engine::Vec2;

namespace {

// How many frames after its down a tap lifts.
constexpr long kTapFrames = 2;
// Some 500 years of frames: far past any run, and far from overflowing a tap's lift.
constexpr long kMaxFrame = 1'000'000'000'000;

// The names are in lower case because keyNamed lowers the script's word before it compares; an
// entry with a capital letter could not match. The count 21 is written out: adding a key without
// raising it does not compile, and raising it too far leaves entries with an empty name at the
// end.
constexpr std::array<std::pair<std::string_view, Key>, 21> kKeys{{
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
    {"escape", Key::Escape},
    {"space", Key::Space},
    {"enter", Key::Enter},
    {"tab", Key::Tab},
    {"backspace", Key::Backspace},
    {"leftshift", Key::LeftShift},
    {"rightshift", Key::RightShift},
    {"leftctrl", Key::LeftCtrl},
    {"rightctrl", Key::RightCtrl},
    {"leftalt", Key::LeftAlt},
    {"rightalt", Key::RightAlt},
    {"super", Key::Super},
    {"f1", Key::F1},
    {"f4", Key::F4},
    {"f11", Key::F11},
    {"q", Key::Q},
    {"w", Key::W},
}};

// Splits at any run of white space, so tabs and the carriage return of a CRLF line separate words
// too. The words are views into the caller's text and last no longer than it does. No word in the
// result is empty, which is what lets parse call front() on a word without a check.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        const std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Blanks at the end of the line bring the loop here with start at the line's end and no
        // word to add.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Reads the whole word or fails: "12x" stops at the x, "1.5" read as a long stops at the point,
// and a value too large for T comes back as an error. A leading plus sign is refused as well,
// since from_chars does not take one.
template <class T>
bool number(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // "nan" and "inf" read as numbers, but no place or tilt is one.
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

// Finds the key whatever the case of the name, so "Escape" and "ESCAPE" are the same key. The
// characters go through unsigned char because tolower is undefined for negative values.
std::optional<Key> keyNamed(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [n, k] : kKeys)
        if (n == lower) return k;
    return std::nullopt;
}

std::string quoted(std::string_view word) {
    return "\"" + std::string(word) + "\"";
}

// The object at a path of names, from a root object down; null when missing.
engine::GameObject* objectAt(std::string_view path) {
    engine::Scene* scene = engine::Scene::currentOrNull();
    if (!scene) return nullptr;
    engine::GameObject* found = nullptr;
    std::size_t start = 0;
    // The test is <= so that a path ending in a slash still looks up one last, empty name instead
    // of quietly meaning its parent. For "Menu/Play" (9 characters) start goes 0, 5, 10, and 10
    // ends the loop.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, slash - start);
        engine::GameObject* next = nullptr;
        if (!found) {
            // The scene's list is searched for a root of that name, passing over objects with a
            // parent. The first match is taken for good: if it lacks the next name on the path, a
            // second root of the same name is not tried.
            for (engine::GameObject* o : scene->objects())
                if (!o->transform().parent() && o->name() == name) {
                    next = o;
                    break;
                }
        } else {
            for (const engine::Transform* child : found->transform().children())
                if (child->gameObject().alive() && child->gameObject().name() == name) {
                    next = &child->gameObject();
                    break;
                }
        }
        if (!next) return nullptr;
        found = next;
        start = slash + 1;
    }
    return found;
}

// The centre of what the object and its children draw, or its position.
engine::Vec3 centreOf(const engine::GameObject& object) {
    const auto renderers = object.getComponentsInChildren<engine::Renderer>();
    if (renderers.empty()) return object.transform().position();
    // Both corners start at a corner of a real box, not at zero, which would pull the world's
    // origin into the result. The loop visits this first box again and so takes in its far corner.
    // Boxes from 0 to 2 and from 4 to 10 give the centre 5, the middle of the whole, not the mean
    // of their centres.
    engine::Vec3 lo = renderers.front()->worldBounds().min(), hi = lo;
    for (const engine::Renderer* r : renderers) {
        const engine::Bounds b = r->worldBounds();
        lo = {std::min(lo.x, b.min().x), std::min(lo.y, b.min().y), std::min(lo.z, b.min().z)};
        hi = {std::max(hi.x, b.max().x), std::max(hi.y, b.max().y), std::max(hi.z, b.max().z)};
    }
    return (lo + hi) / 2;
}

}  // namespace

// Works in three steps: each line becomes an event (a tap becomes two), the events are sorted by
// frame, and checkPointers then walks them in that order. The first fault ends the work and leaves
// its line in `error`. Targets are kept as paths here and looked up by placeOf when their frame
// comes, so a script may name objects that do not exist yet.
std::optional<InputScript> InputScript::parse(std::string_view text, engine::DeviceType device,
                                              std::string& error) {
    InputScript script;
    script.device_ = device;
    std::vector<Event>& events = script.events_;
    long lastFrame = 0;
    int lastFrameLine = 0;
    int line = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::vector<std::string_view> w = wordsOf(text.substr(start, end - start));
        start = end + 1;
        ++line;
        // Holds `line` by reference, so the message carries the number of the line being read. It
        // returns nullopt, which lets a caller both report and leave with one return.
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(line) + ": " + what;
            return std::nullopt;
        };
        // The empty test has to come first, as a blank line has no w[0].
        if (w.empty() || w[0].front() == '#') continue;

        Event e;
        e.line = line;
        if (!number(w[0], e.frame) || e.frame < 1 || e.frame > kMaxFrame)
            return fail("the frame " + quoted(w[0]) + " is not a whole number from 1 to " +
                        std::to_string(kMaxFrame));
        // Equal frames are allowed, so several keys or fingers can act together. The comparison is
        // with the frame written on the line before, not with a tap's later lift: after a tap at
        // 10, which lifts at 12, a line for frame 11 is in order.
        if (e.frame < lastFrame)
            return fail("frame " + std::to_string(e.frame) + " is out of order: line " +
                        std::to_string(lastFrameLine) + " has frame " + std::to_string(lastFrame));
        lastFrame = e.frame;
        lastFrameLine = line;
        if (w.size() < 2) return fail("an event is missing after the frame");
        const std::string_view verb = w[1];

        if (verb == "down" || verb == "move" || verb == "up" || verb == "tap") {
            std::size_t i = 2;
            if (i < w.size() && w[i].front() == '@') {
                // Copied into a string because the event outlives the text it was read from. The
                // path is a single word, so names with blanks in them cannot be written.
                e.target = std::string(w[i].substr(1));
                if (e.target.empty()) return fail("@ wants the path of an object, like @Menu/Play");
                i += 1;
            } else {
                if (w.size() < 4 || !number(w[2], e.point.x) || !number(w[3], e.point.y))
                    return fail(std::string(verb) + " wants X Y in pixels or @Path/To/Object");
                i += 2;
            }
            // The index moves past the finger inside the test, so the message looks back with i -
            // 1 and the next check sees what follows. In "5 down 10 20 1 x" the finger is w[4],
            // and w[5], the x, is reported as unexpected.
            if (i < w.size() && (!number(w[i++], e.finger) || e.finger < 0))
                return fail("the finger " + quoted(w[i - 1]) +
                            " is not a whole number of at least 0");
            if (i < w.size()) return fail("unexpected " + quoted(w[i]) + " after the finger");
            e.kind = verb == "down" ? Kind::Down : verb == "move" ? Kind::Move : Kind::Up;
            if (verb == "tap") {
                e.kind = Kind::Down;
                // The lift is a copy, so it keeps the finger, the target and the line number for
                // messages. A tap at frame 5 gives a down at 5 and an up at 7; both are added
                // here, and the continue skips the shared push_back below.
                Event lift = e;
                lift.kind = Kind::Up;
                lift.frame = e.frame + kTapFrames;
                events.push_back(e);
                events.push_back(lift);
                continue;
            }
        } else if (verb == "key") {
            if (w.size() != 4 || (w[3] != "down" && w[3] != "up"))
                return fail("key wants a NAME and down or up");
            const auto key = keyNamed(w[2]);
            if (!key) return fail("no key is named " + quoted(w[2]));
            e.kind = Kind::Key;
            e.key = *key;
            e.keyDown = w[3] == "down";
        } else if (verb == "tilt") {
            if (w.size() != 5 || !number(w[2], e.tilt.x) || !number(w[3], e.tilt.y) ||
                !number(w[4], e.tilt.z))
                return fail("tilt wants X Y Z in g");
            e.kind = Kind::Tilt;
        } else {
            return fail("unknown event " + quoted(verb) + " (down, move, up, tap, key or tilt)");
        }
        events.push_back(std::move(e));
    }
    // Taps lift later than the lines after them may come.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    // Must follow the sort, since it judges each event by the one before it in time. A tap at 5
    // and a down of the same finger at 6 clash only once the tap's lift stands at 7, after that
    // down.
    if (!checkPointers(events, device, error)) return std::nullopt;
    return script;
}

bool InputScript::checkPointers(const std::vector<Event>& events, engine::DeviceType device,
                                std::string& error) {
    // A line of 0 means that the finger has had no event yet, as script lines count from 1.
    struct Pointer {
        bool down = false;
        long frame = 0;  // of its latest event
        int line = 0;
    };
    std::map<int, Pointer> pointers;
    for (const Event& e : events) {
        if (e.kind != Kind::Down && e.kind != Kind::Move && e.kind != Kind::Up) continue;
        auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(e.line) + ": " + what;
            return false;
        };
        const std::string finger = "finger " + std::to_string(e.finger);
        if (device == engine::DeviceType::Desktop && e.finger != 0)
            return fail("the mouse is finger 0; " + finger + " needs --device handheld");
        Pointer& p = pointers[e.finger];
        // One event a finger in each frame, because apply would overwrite the touch's phase with
        // the second and the first would be lost. After a tap at 5, whose lift falls in frame 7,
        // the same finger can go down again from frame 8.
        if (p.line != 0 && p.frame == e.frame)
            return fail(finger + " has another event in frame " + std::to_string(e.frame) +
                        " (line " + std::to_string(p.line) + ")");
        if (e.kind == Kind::Down && p.down)
            return fail(finger + " is down already (line " + std::to_string(p.line) + ")");
        if (e.kind == Kind::Up && !p.down) return fail(finger + " is not down");
        // A mouse may move with its button up, so this rule holds for the handheld alone.
        if (e.kind == Kind::Move && !p.down && device == engine::DeviceType::Handheld)
            return fail(finger + " is not down: a touch moves only while it is down");
        // A move leaves the finger as it was, up or down.
        if (e.kind != Kind::Move) p.down = e.kind == Kind::Down;
        p.frame = e.frame;
        p.line = e.line;
    }
    return true;
}

// Turns the event's target into a place at the moment of the call. Pixels are flipped from top
// left to bottom left: on a screen 720 high, a y of 100 becomes 620. An object with a UiRect is
// placed by the UI system's rectangle, any other through the main camera.
std::optional<Vec2> InputScript::placeOf(const Event& e, std::string& error) {
    if (e.target.empty())
        return Vec2{e.point.x, static_cast<float>(engine::Screen::height()) - e.point.y};
    const engine::GameObject* object = objectAt(e.target);
    const std::string line = "line " + std::to_string(e.line) + ": ";
    if (!object) {
        error = line + "no object @" + e.target;
        return std::nullopt;
    }
    if (object->getComponent<engine::UiRect>()) {
        const auto* ui = object->scene().findService<engine::UiSystem>();
        // Without a UI system there is no rectangle either, and both cases end in the same
        // message.
        const auto rect = ui ? ui->screenRect(*object) : std::nullopt;
        if (!rect) {
            error = line + "@" + e.target + " is not on the screen";
            return std::nullopt;
        }
        return rect->center();
    }
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        error = line + "no camera shows @" + e.target;
        return std::nullopt;
    }
    return camera->worldToScreenPoint(centreOf(*object)).xy();
}

// Walks on from next_, which stays between calls, so an event is written once and frames that were
// skipped are caught up. When a place cannot be found it returns before next_ moves on, and a
// further call would meet the same event again.
bool InputScript::apply(long frame, engine::InputFrame& next, std::string& error) {
    for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
        const Event& e = events_[next_];
        switch (e.kind) {
            case Kind::Key:
                next.setKey(e.key, e.keyDown);
                if (e.keyDown) next.keysDown.set(static_cast<std::size_t>(e.key));
                // Goes on with the loop over events, past the pointer code below, which keys and
                // tilt have no use for.
                continue;
            case Kind::Tilt:
                next.acceleration = e.tilt;
                continue;
            case Kind::Down:
            case Kind::Move:
            case Kind::Up:
                break;
        }
        const auto at = placeOf(e, error);
        if (!at) return false;
        // On a desktop a move sets the position alone, and the button keeps the state it had.
        if (device_ == engine::DeviceType::Desktop) {
            next.mousePosition = *at;
            if (e.kind == Kind::Down) next.mouseDown = next.mouseHeld = true;
            if (e.kind == Kind::Up) {
                next.mouseUp = true;
                next.mouseHeld = false;
            }
            continue;
        }
        auto& touches = next.touches;
        auto touch = std::find_if(touches.begin(), touches.end(),
                                  [&](const engine::Touch& t) { return t.fingerId == e.finger; });
        // A finger without an entry gets one; otherwise its entry is reused, so a finger has one
        // touch in the list. A lifted touch stays in the list as Ended and is not removed here.
        if (touch == touches.end())
            touch = touches.insert(touches.end(),
                                   engine::Touch{e.finger, {}, engine::TouchPhase::Began});
        touch->position = *at;
        touch->phase = e.kind == Kind::Down   ? engine::TouchPhase::Began
                       : e.kind == Kind::Move ? engine::TouchPhase::Moved
                                              : engine::TouchPhase::Ended;
    }
    return true;
}
