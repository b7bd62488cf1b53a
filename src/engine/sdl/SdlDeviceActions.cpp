// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sdl/SdlDeviceActions.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Launch.h"
#include "engine/platform/LinkHandlers.h"

namespace engine {
namespace {

// Hands links to the desktop's xdg-open and plays a short rumble. The constructor keeps a haptic
// device only once its rumble is ready, so a non-null pointer is all that vibrate() and
// canVibrate() need to check. openURL() makes its checks before it touches the window, and puts
// full screen back if the launch fails.
constexpr float kRumbleStrength = 0.5f;
constexpr Uint32 kRumbleMilliseconds = 150;

}  // namespace

struct SdlDeviceActions::Impl {
    bool hapticInit = false;
    SDL_Haptic* haptic = nullptr;
};

SdlDeviceActions::SdlDeviceActions() : impl_(std::make_unique<Impl>()) {
    // Remembered so that the destructor quits the subsystem only if it was started here.
    impl_->hapticInit = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!impl_->hapticInit || SDL_NumHaptics() < 1) return;
    SDL_Haptic* h = SDL_HapticOpen(0);
    if (!h) return;
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
        impl_->haptic = h;
    } else {
        // A device that cannot rumble is closed at once, as the destructor closes only the one
        // kept in impl_.
        SDL_HapticClose(h);
    }
}

SdlDeviceActions::~SdlDeviceActions() {
    if (impl_->haptic) SDL_HapticClose(impl_->haptic);
    if (impl_->hapticInit) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool SdlDeviceActions::openURL(std::string_view url) {
    const std::string link = desktopLink(url);
    // Taken from the converted link, not from `url`, since the handler must suit what is really
    // handed over.
    const std::string scheme = urlScheme(link);
    const Environment environment = processEnvironment();
    const std::optional<std::filesystem::path> xdgOpen = findOnPath("xdg-open", environment);
    if (!xdgOpen) {
        Log::error("Could not open " + link +
                   ": xdg-open is not installed (Debian package xdg-utils)");
        return false;
    }
    if (!findLinkHandler(scheme, environment)) {
        Log::error("Could not open " + link + ": no program on this desktop opens " + scheme +
                   ": links" +
                   (scheme == "appstream"
                        ? " (a software centre such as GNOME Software or KDE Discover does)"
                        : ""));
        return false;
    }
    // Left only after both lookups succeed, so a link that nothing can open does not disturb the
    // full-screen window.
    if (window_) window_->leaveFullscreen();
    // By the path found above: a search of PATH at the start could take a
    // program in the working folder for it (an empty entry names that folder).
    if (std::string error; !launchDetached(*xdgOpen, {"xdg-open", link}, error)) {
        Log::error("Could not open " + link + ": " + xdgOpen->string() + ": " + error);
        if (window_) window_->returnToFullscreen();
        return false;
    }
    Log::debug("handed to " + xdgOpen->string() + ": " + link);
    return true;
}

void SdlDeviceActions::vibrate() {
    // Half of full strength, as SDL takes 0 to 1, for 150 ms.
    if (impl_->haptic) SDL_HapticRumblePlay(impl_->haptic, kRumbleStrength, kRumbleMilliseconds);
}

bool SdlDeviceActions::canVibrate() const {
    return impl_->haptic != nullptr;
}

}  // namespace engine
