// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL_syswm.h>

#include "engine/sdl/XwaylandImpl.h"

// An SDL without its X11 driver (the browser's) has no window on an X server.
#if !defined(SDL_VIDEO_DRIVER_X11)
namespace engine {
// Tells whether an SDL window sits on an Xwayland server and asks for its keyboard grab to be
// honoured. Without SDL's X11 driver both calls just return false. With it, both first take the
// Xlib display and window id out of SDL and return false when that fails.
bool onXwaylandServer(SDL_Window*) {
    return false;
}
bool askXwaylandToHonourGrab(SDL_Window*) {
    return false;
}
}  // namespace engine
#else
#include <X11/Xlib.h>

namespace engine {
namespace {

bool x11Of(SDL_Window* window, Display*& display, Window& xwindow) {
    SDL_SysWMinfo info;
    // SDL reads this version to learn which layout of the struct the caller was built with, so it
    // must be set before the query.
    SDL_VERSION(&info.version);
    if (!window || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11)
        return false;
    display = info.info.x11.display;
    xwindow = info.info.x11.window;
    return display != nullptr;
}

}  // namespace

bool onXwaylandServer(SDL_Window* window) {
    Display* display = nullptr;
    Window xwindow = 0;
    if (!x11Of(window, display, xwindow)) return false;
    int opcode = 0, event = 0, error = 0;
    return XQueryExtension(display, "XWAYLAND", &opcode, &event, &error) == True;
}

bool askXwaylandToHonourGrab(SDL_Window* window) {
    Display* display = nullptr;
    Window xwindow = 0;
    if (!x11Of(window, display, xwindow)) return false;
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = xwindow;
    message.xclient.message_type = XInternAtom(display, "_XWAYLAND_MAY_GRAB_KEYBOARD", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = 1;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureNotifyMask | SubstructureRedirectMask, &message);
    // XSendEvent only queues the message in Xlib's output buffer; the flush sends it now. True
    // therefore means sent, not granted.
    XFlush(display);
    return true;
}

}  // namespace engine
#endif
