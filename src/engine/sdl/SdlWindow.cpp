// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <bitset>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "engine/sdl/DisplaySession.h"
#include "engine/sdl/XwaylandImpl.h"

namespace engine {
namespace {

Key keyFromSdl(SDL_Keycode k) {
    switch (k) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Enter;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_LGUI:
        case SDLK_RGUI:
            return Key::Super;
        case SDLK_F1:
            return Key::F1;
        case SDLK_F4:
            return Key::F4;
        case SDLK_F11:
            return Key::F11;
        case SDLK_q:
            return Key::Q;
        case SDLK_w:
            return Key::W;
        default:
            return Key::Other;
    }
}

}  // namespace

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    bool fullscreen = false;
    // Full screen was left for a program the toy opened; it comes back.
    bool returnPending = false;
    bool focusLostSinceLeaving = false;
    bool pointerShown = false;
    DisplaySession session = DisplaySession::Other;
    SDL_Sensor* accelerometer = nullptr;
    bool quit = false;
    bool exposed = false;
    Uint64 lastTicks = 0;
    double refreshSeconds = 1.0 / 60;
    // Keys held by scancode, with the key each one was read as when it went down.
    std::bitset<SDL_NUM_SCANCODES> scancodesHeld;
    Key keyOfScancode[SDL_NUM_SCANCODES] = {};
    // Releases that came in the same frame as their press, published one frame later.
    bool mouseUpPending = false;
    struct FingerEnd {
        int id;
        TouchPhase phase;  // Ended or Cancelled
    };
    std::vector<FingerEnd> fingerEndsPending;
    // A finger that went down again while its last touch was still to be seen
    // ending: it begins a new touch once the old one is gone.
    struct FingerDown {
        int id;
        Vec2 position;
        bool lifted;
    };
    std::vector<FingerDown> fingerDownsPending;

    void fingerEvent(InputFrame& next, Uint32 type, int id, Vec2 position);
    void releaseAll(InputFrame& next);
};

void SdlWindow::Impl::fingerEvent(InputFrame& next, Uint32 type, int id, Vec2 position) {
    for (FingerDown& d : fingerDownsPending)
        if (d.id == id) {
            d.position = position;
            d.lifted = type == SDL_FINGERUP;
            return;
        }
    Touch* touch = nullptr;
    for (Touch& t : next.touches)
        if (t.fingerId == id) touch = &t;
    if (!touch) {
        if (type == SDL_FINGERDOWN) next.touches.push_back({id, position, TouchPhase::Began});
        return;
    }
    const bool ending = touch->phase == TouchPhase::Ended ||
                        touch->phase == TouchPhase::Cancelled ||
                        std::any_of(fingerEndsPending.begin(), fingerEndsPending.end(),
                                    [id](const FingerEnd& f) { return f.id == id; });
    if (ending) {
        // The lift must still be seen; what the finger does next is a new touch.
        if (type == SDL_FINGERDOWN) fingerDownsPending.push_back({id, position, false});
        return;
    }
    touch->position = position;
    if (type == SDL_FINGERUP) {
        if (touch->phase == TouchPhase::Began)
            fingerEndsPending.push_back({id, TouchPhase::Ended});
        else
            touch->phase = TouchPhase::Ended;
    } else if (touch->phase != TouchPhase::Began) {
        touch->phase = TouchPhase::Moved;
    }
}

void SdlWindow::Impl::releaseAll(InputFrame& next) {
    scancodesHeld.reset();
    if (next.mouseDown) {
        mouseUpPending = true;
    } else if (next.mouseHeld) {
        next.mouseUp = true;
        next.mouseHeld = false;
    }
    fingerDownsPending.clear();
    for (Touch& t : next.touches) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled) continue;
        const bool endPending =
            std::any_of(fingerEndsPending.begin(), fingerEndsPending.end(),
                        [&t](const FingerEnd& f) { return f.id == t.fingerId; });
        if (endPending) continue;
        if (t.phase == TouchPhase::Began)
            fingerEndsPending.push_back({t.fingerId, TouchPhase::Cancelled});
        else
            t.phase = TouchPhase::Cancelled;
    }
}

namespace {

// The window's picture from an image resource; a line on stderr when it cannot be read.
void setWindowIcon(SDL_Window* window, const std::string& resource) {
    if (resource.empty()) return;
    const auto bytes = Resources::loadBytes(resource);
    Texture picture(1, 1);
    if (!bytes || !picture.loadImage(*bytes)) {
        Log::error("Could not load the window icon " + resource);
        return;
    }
    // SDL only reads the pixels, but asks for them unconst.
    std::vector<std::uint8_t> rgba = picture.pixels();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), picture.width(), picture.height(), 32,
                                           picture.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

SdlWindow::SdlWindow(const WindowSettings& settings) : impl_(std::make_unique<Impl>()) {
    // Read when the video subsystem starts: this SDL takes the class from the
    // environment, newer ones from the hint of the same name.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", settings.windowClass.c_str(), 1);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", settings.windowClass.c_str(), 1);
    SDL_SetHint("SDL_VIDEO_X11_WMCLASS", settings.windowClass.c_str());
    SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", settings.windowClass.c_str());
    // A touch is read as a touch only, not also as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The program decides what SIGINT and SIGTERM do.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Full screen stays full screen when something else takes the focus for a moment.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (settings.fullscreen) {
        // Full screen belongs to the child: desktop shortcuts (Alt+Tab, Super, Alt+F4)
        // come to the window instead of the desktop while it has the focus.
        SDL_SetHint(SDL_HINT_GRAB_KEYBOARD, "1");
        SDL_SetHint(SDL_HINT_ALLOW_ALT_TAB_WHILE_GRABBED, "0");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        for (int i = 0; i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
                impl_->accelerometer = SDL_SensorOpen(i);
                break;
            }
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height};
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Without a window manager (a kiosk session) nothing moves or resizes the
        // window to fill the display, and SDL reports the display's size all the
        // same: made at the display's bounds, it covers the screen either way.
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(0, &display) == 0) place = display;
    }
    impl_->window =
        SDL_CreateWindow(settings.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!impl_->window) {
        const std::string error = std::string("SDL window: ") + SDL_GetError();
        // No destructor runs for a constructor that throws.
        releaseSdl();
        throw std::runtime_error(error);
    }
    setWindowIcon(impl_->window, settings.icon);
    impl_->fullscreen = settings.fullscreen;
    const char* driver = SDL_GetCurrentVideoDriver();
    impl_->session =
        displaySession(driver ? driver : "", processEnvironment(), onXwaylandServer(impl_->window));
    if (settings.fullscreen) holdInput();
    // On a touch screen the play reads touches; a mouse beside it then acts as one more finger.
    if (hasTouchScreen()) SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(impl_->window, &w, &h);
    Screen::setSize(w, h);
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(impl_->window, &mode) == 0 && mode.refresh_rate > 0)
        impl_->refreshSeconds = 1.0 / mode.refresh_rate;
}

std::pair<int, int> SdlWindow::expectedSize(const WindowSettings& settings) {
    std::pair<int, int> size{settings.width, settings.height};
    if (!settings.fullscreen) return size;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return size;
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(0, &display) == 0) size = {display.w, display.h};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return size;
}

SdlWindow::~SdlWindow() {
    releaseSdl();
}

void SdlWindow::releaseSdl() {
    if (impl_->accelerometer) SDL_SensorClose(impl_->accelerometer);
    impl_->accelerometer = nullptr;
    SDL_ShowCursor(SDL_ENABLE);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    impl_->window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_SENSOR);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void* SdlWindow::nativeHandle() const {
    return impl_->window;
}
bool SdlWindow::quitRequested() const {
    return impl_->quit;
}

bool SdlWindow::fullscreen() const {
    return impl_->fullscreen;
}

void SdlWindow::setPointerShown(bool shown) {
    impl_->pointerShown = shown;
    if (impl_->fullscreen) SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

bool SdlWindow::desktopMayTakeKeys() const {
    return engine::desktopMayTakeKeys(impl_->session);
}

void SdlWindow::holdInput() {
    // On Xwayland the compositor honours the grab only when asked to first.
    if (impl_->session == DisplaySession::Xwayland) askXwaylandToHonourGrab(impl_->window);
    // SDL holds the grab only while the window has the focus and takes it again on return.
    SDL_SetWindowKeyboardGrab(impl_->window, SDL_TRUE);
    SDL_SetWindowMouseGrab(impl_->window, SDL_TRUE);
    SDL_ShowCursor(impl_->pointerShown ? SDL_ENABLE : SDL_DISABLE);
}

void SdlWindow::returnToFullscreen() {
    if (!impl_->returnPending) return;
    impl_->returnPending = false;
    if (SDL_SetWindowFullscreen(impl_->window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::error(std::string("Could not return to full screen: ") + SDL_GetError());
        return;
    }
    impl_->fullscreen = true;
    holdInput();
    Log::debug("window: full screen again");
}

void SdlWindow::leaveFullscreen() {
    if (!impl_->fullscreen) return;
    impl_->fullscreen = false;
    impl_->returnPending = true;
    impl_->focusLostSinceLeaving = false;
    SDL_SetWindowKeyboardGrab(impl_->window, SDL_FALSE);
    SDL_SetWindowMouseGrab(impl_->window, SDL_FALSE);
    if (SDL_SetWindowFullscreen(impl_->window, 0) != 0)
        Log::error(std::string("Could not leave full screen: ") + SDL_GetError());
    SDL_ShowCursor(SDL_ENABLE);
}

bool SdlWindow::hasTouchScreen() const {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    return false;
}

float SdlWindow::frameSeconds() {
    const Uint64 now = SDL_GetPerformanceCounter();
    const Uint64 last = impl_->lastTicks;
    impl_->lastTicks = now;
    if (last == 0) return 0;
    return static_cast<float>(static_cast<double>(now - last) /
                              static_cast<double>(SDL_GetPerformanceFrequency()));
}

void SdlWindow::waitForNextFrame(double idleSeconds) {
    if (idleSeconds > 0) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(idleSeconds * 1000)));
        return;
    }
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - impl_->lastTicks) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    if (elapsed < impl_->refreshSeconds)
        std::this_thread::sleep_for(std::chrono::duration<double>(impl_->refreshSeconds - elapsed));
}

bool SdlWindow::takeExposed() {
    return std::exchange(impl_->exposed, false);
}

void SdlWindow::poll(InputFrame& next) {
    const float h = static_cast<float>(Screen::height());
    const float w = static_cast<float>(Screen::width());
    // A tap can go down and up between two frames: the readers see the press in
    // one frame and the release in the next.
    if (impl_->mouseUpPending) {
        next.mouseUp = true;
        next.mouseHeld = false;
        impl_->mouseUpPending = false;
    }
    for (const Impl::FingerEnd& f : impl_->fingerEndsPending)
        for (Touch& t : next.touches)
            if (t.fingerId == f.id) t.phase = f.phase;
    impl_->fingerEndsPending.clear();
    std::erase_if(impl_->fingerDownsPending, [&](const Impl::FingerDown& d) {
        for (const Touch& t : next.touches)
            if (t.fingerId == d.id) return false;
        next.touches.push_back({d.id, d.position, TouchPhase::Began});
        if (d.lifted) impl_->fingerEndsPending.push_back({d.id, TouchPhase::Ended});
        return true;
    });
    // Mouse events come in window points, which a high-density display maps to
    // several pixels each.
    int pointsWide = 0, pointsHigh = 0;
    SDL_GetWindowSize(impl_->window, &pointsWide, &pointsHigh);
    const float pixelsPerPointX = pointsWide > 0 ? w / static_cast<float>(pointsWide) : 1.0f;
    const float pixelsPerPointY = pointsHigh > 0 ? h / static_cast<float>(pointsHigh) : 1.0f;
    auto mouseAt = [&](Sint32 x, Sint32 y) {
        return Vec2{static_cast<float>(x) * pixelsPerPointX,
                    h - static_cast<float>(y) * pixelsPerPointY};
    };

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                impl_->quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_RESTORED)
                    impl_->exposed = true;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    int pw = 0, ph = 0;
                    SDL_GetWindowSizeInPixels(impl_->window, &pw, &ph);
                    Screen::setSize(pw, ph);
                    impl_->exposed = true;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Releases made elsewhere never reach the window.
                    impl_->releaseAll(next);
                    impl_->focusLostSinceLeaving = impl_->returnPending;
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED &&
                           impl_->focusLostSinceLeaving) {
                    // Back from the program it opened: the screen is the child's again.
                    impl_->focusLostSinceLeaving = false;
                    returnToFullscreen();
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    next.mousePosition = mouseAt(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                next.mousePosition = mouseAt(e.button.x, e.button.y);
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    next.mouseDown = true;
                    next.mouseHeld = true;
                } else if (next.mouseDown) {
                    impl_->mouseUpPending = true;
                } else if (next.mouseHeld) {  // not one already released on a focus loss
                    next.mouseUp = true;
                    next.mouseHeld = false;
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                const auto sc = static_cast<std::size_t>(e.key.keysym.scancode);
                if (sc >= impl_->scancodesHeld.size()) break;
                const bool down = e.type == SDL_KEYDOWN;
                if (down) {
                    impl_->keyOfScancode[sc] = keyFromSdl(e.key.keysym.sym);
                    next.keysDown[static_cast<std::size_t>(impl_->keyOfScancode[sc])] = true;
                }
                impl_->scancodesHeld[sc] = down;
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                impl_->fingerEvent(next, e.type, static_cast<int>(e.tfinger.fingerId),
                                   {e.tfinger.x * w, h - e.tfinger.y * h});
                break;
            default:
                break;
        }
    }
    next.keysHeld.reset();
    for (std::size_t sc = 0; sc < impl_->scancodesHeld.size(); ++sc)
        if (impl_->scancodesHeld[sc]) next.setKey(impl_->keyOfScancode[sc], true);
    if (impl_->accelerometer) {
        float data[3] = {0, 0, 0};
        // SDL reports the push that holds the device up against gravity; the frame
        // wants the pull itself.
        if (SDL_SensorGetData(impl_->accelerometer, data, 3) == 0)
            next.acceleration = Vec3{data[0], data[1], data[2]} / -SDL_STANDARD_GRAVITY;
    }
}

}  // namespace engine
