// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/X11Session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <bit>
#include <thread>
#include <vector>

namespace {

// Connects to an X server, finds a program's window by the process id it declares, reads its state
// and sends it pointer and key events through XTEST. Everything goes through the single connection
// that connect() opens and Impl holds. Queries about a window return an empty result when a
// request fails, which relies on the error handler installed in connect(). The two waiting calls,
// ping() and rootMessage(), poll the event queue through Impl::drain() until their deadline.
// Because drain() stores root messages as it reads, one that arrives during a ping is still there
// for a later rootMessage().
constexpr auto kPollInterval = std::chrono::milliseconds(10);

// Xlib's default handler ends the process on any error; a window that goes
// away between two requests is an answer here, not a crash.
int ignoreErrors(Display*, XErrorEvent*) {
    // Xlib ignores this value. The failed call then reports through its own result, such as a zero
    // status or a null image, which is what the callers test.
    return 0;
}

// Scales one colour field of a pixel to 0..255, whatever its width. With mask 0xF800 the shift is
// 11 and top is 31, so a field of 16 gives 16 * 255 / 31 = 131 and a field of 31 gives 255.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    // A zero mask would make the shift as wide as the type and the divisor zero, both undefined.
    if (mask == 0) return 0;
    const unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    const unsigned long top = mask >> std::countr_zero(mask);
    return static_cast<std::uint8_t>(value * 255 / top);
}

}  // namespace

struct X11Session::Impl {
    Display* display = nullptr;
    Atom wmPid = None, wmProtocols = None, wmPing = None;
    // Each ping takes the next number, so a late answer to an earlier ping cannot pass for the
    // current one.
    long nextPing = 1;
    // Every client message the root window was sent, as read.
    std::vector<XClientMessageEvent> rootMessages;

    // Reads the events that have come, keeping what was sent to the root.
    template <class Seen>
    bool drain(Seen seen) {
        // XNextEvent blocks on an empty queue, so XPending is asked first; it also flushes
        // requests still waiting to be sent.
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            // SubstructureNotifyMask also brings events about windows being created, moved or
            // unmapped under the root; those are dropped here.
            if (e.type != ClientMessage) continue;
            // Ping answers are of type WM_PROTOCOLS: they are shown to `seen` but not stored, so
            // rootMessage() cannot find messages of that type.
            if (e.xclient.message_type != wmProtocols) rootMessages.push_back(e.xclient);
            // Stopping early leaves the later events queued for the next drain; the matching
            // message has already been stored by now.
            if (seen(e.xclient)) return true;
        }
        return false;
    }

    std::optional<unsigned long> ownerPid(Window w) const {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, remaining = 0;
        unsigned char* data = nullptr;
        std::optional<unsigned long> pid;
        // Xlib hands out format 32 items as longs, even where a long has 64 bits, hence the cast
        // below. A window without the property yields format 0 and so no pid.
        if (XGetWindowProperty(display, w, wmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                               &remaining, &data) == Success &&
            data && format == 32 && count == 1)
            pid = *reinterpret_cast<unsigned long*>(data);
        if (data) XFree(data);
        return pid;
    }

    // Moves the pointer to a point of the window, in root coordinates.
    void pointTo(Window w, int x, int y) {
        int rootX = 0, rootY = 0;
        Window child = None;
        // XTEST moves the pointer in root coordinates. For contents that begin at 100,50 on the
        // screen, the point 10,20 becomes 110,70.
        XTranslateCoordinates(display, w, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
    }
};

std::unique_ptr<X11Session> X11Session::connect(const std::string& displayName) {
    // The handler holds for the whole process, not for one display.
    XSetErrorHandler(ignoreErrors);
    auto impl = std::make_unique<Impl>();
    impl->display = XOpenDisplay(displayName.c_str());
    if (!impl->display) return nullptr;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(impl->display, &eventBase, &errorBase, &major, &minor)) {
        // Impl does not close its display by itself: until an X11Session owns it, a failing path
        // has to.
        XCloseDisplay(impl->display);
        return nullptr;
    }
    // False creates the atom if no client has used the name yet, so the id is valid from the
    // start.
    impl->wmPid = XInternAtom(impl->display, "_NET_WM_PID", False);
    impl->wmProtocols = XInternAtom(impl->display, "WM_PROTOCOLS", False);
    impl->wmPing = XInternAtom(impl->display, "_NET_WM_PING", False);
    // The app answers pings to the root window, as to a window manager.
    XSelectInput(impl->display, DefaultRootWindow(impl->display), SubstructureNotifyMask);
    // The constructor is private, which std::make_unique could not call.
    return std::unique_ptr<X11Session>(new X11Session(std::move(impl)));
}

X11Session::X11Session(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

X11Session::~X11Session() {
    XCloseDisplay(impl_->display);
}

std::optional<X11Session::WindowId> X11Session::windowOf(pid_t pid) {
    // Two levels cover the root's children and their children: a bare top-level window, or one
    // inside a frame.
    return windowOf(pid, DefaultRootWindow(impl_->display), 2);
}

// A window manager puts each top-level window into a frame of its own: the
// search looks `depth` levels down.
std::optional<X11Session::WindowId> X11Session::windowOf(pid_t pid, WindowId under, int depth) {
    Display* d = impl_->display;
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    // When XQueryTree fails, for example because the window has just gone, there is no child list
    // to free.
    if (depth == 0 || !XQueryTree(d, under, &root, &parent, &children, &count)) return std::nullopt;
    std::optional<WindowId> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        // Skipping a window skips its whole subtree, which loses nothing: a window below an
        // unmapped one is not viewable either.
        if (!XGetWindowAttributes(d, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        // An empty pid compares unequal to any number, so a frame that declares no owner is
        // searched one level further down.
        if (impl_->ownerPid(children[i]) == static_cast<unsigned long>(pid))
            found = children[i];
        else
            found = windowOf(pid, children[i], depth - 1);
    }
    if (children) XFree(children);
    return found;
}

std::string X11Session::windowClass(WindowId window) {
    XClassHint hint{};
    if (!XGetClassHint(impl_->display, window, &hint)) return {};
    // The text is copied before Xlib's two strings are freed.
    std::string out = hint.res_class ? hint.res_class : "";
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    return out;
}

std::optional<std::pair<int, int>> X11Session::iconSize(WindowId window) {
    Display* d = impl_->display;
    const Atom icon = XInternAtom(d, "_NET_WM_ICON", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::optional<std::pair<int, int>> size;
    // The property holds width, height and then the pixels. Asking for two items leaves the
    // picture on the server: of the 2 + 48 * 48 = 2306 items of a 48x48 icon, two are fetched.
    if (XGetWindowProperty(d, window, icon, 0, 2, False, XA_CARDINAL, &type, &format, &count,
                           &remaining, &data) == Success &&
        data && format == 32 && count == 2) {
        const auto* values = reinterpret_cast<unsigned long*>(data);
        size = std::pair{static_cast<int>(values[0]), static_cast<int>(values[1])};
    }
    if (data) XFree(data);
    return size;
}

X11Session::WindowId X11Session::root() const {
    return DefaultRootWindow(impl_->display);
}

X11Session::Geometry X11Session::screen() const {
    Display* d = impl_->display;
    // Both macros read data Xlib already holds, without a request to the server.
    return {.width = DisplayWidth(d, DefaultScreen(d)),
            .height = DisplayHeight(d, DefaultScreen(d))};
}

std::optional<X11Session::Geometry> X11Session::geometry(WindowId window) {
    Display* d = impl_->display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d, window, &attributes)) return std::nullopt;
    // A window manager may have put the window into a frame of its own.
    int x = 0, y = 0;
    Window child = None;
    // The attributes give a position relative to the parent, so the window's own origin is
    // translated instead. In a frame at 100,50 with the contents 4,24 inside it, the result is
    // 104,74.
    if (!XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, &x, &y, &child))
        return std::nullopt;
    return Geometry{.x = x, .y = y, .width = attributes.width, .height = attributes.height};
}

std::optional<Screenshot> X11Session::capture(WindowId window) {
    Display* d = impl_->display;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d, window, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    XImage* image = XGetImage(d, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    // Even a viewable window can fail here: XGetImage refuses a rectangle that reaches beyond the
    // screen, and the window may have gone since the check.
    if (!image) return std::nullopt;
    // The masks come from the window's own visual, which may differ from the root's.
    const Visual* visual = attributes.visual;
    std::vector<Rgb> pixels;
    pixels.reserve(static_cast<std::size_t>(image->width) *
                   static_cast<std::size_t>(image->height));
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            pixels.push_back({channel(p, visual->red_mask), channel(p, visual->green_mask),
                              channel(p, visual->blue_mask)});
        }
    }
    Screenshot shot(image->width, image->height, std::move(pixels));
    XDestroyImage(image);
    return shot;
}

void X11Session::click(WindowId window, int x, int y) {
    Display* d = impl_->display;
    impl_->pointTo(window, x, y);
    XTestFakeButtonEvent(d, Button1, True, CurrentTime);
    XTestFakeButtonEvent(d, Button1, False, CurrentTime);
    // Waits until the server has processed the motion, press and release; the program may not have
    // handled them yet.
    XSync(d, False);
}

bool X11Session::tapKey(WindowId window, const std::string& keyName) {
    // An unknown key fails at the press, and no release is sent.
    return setKey(window, keyName, true) && setKey(window, keyName, false);
}

bool X11Session::setKey(WindowId window, const std::string& keyName, bool down) {
    Display* d = impl_->display;
    const KeySym sym = XStringToKeysym(keyName.c_str());
    // Keycodes start at 8, so 0 can stand for "no such key". Only the key is looked up, no
    // modifier: "A" and "a" press the same key.
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
    if (code == 0) return false;
    // The focus request precedes the key on the same connection, so the server handles it first.
    XSetInputFocus(d, window, RevertToPointerRoot, CurrentTime);
    XTestFakeKeyEvent(d, code, down ? True : False, CurrentTime);
    XSync(d, False);
    return true;
}

bool X11Session::ping(WindowId window, Deadline deadline) {
    Display* d = impl_->display;
    const long token = impl_->nextPing++;
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = impl_->wmProtocols;
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = static_cast<long>(impl_->wmPing);
    ping.xclient.data.l[1] = token;
    ping.xclient.data.l[2] = static_cast<long>(window);
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(d, window, False, NoEventMask, &ping);
    XFlush(d);
    while (std::chrono::steady_clock::now() < deadline) {
        if (impl_->drain([&](const XClientMessageEvent& m) {
                return m.message_type == impl_->wmProtocols &&
                       m.data.l[0] == static_cast<long>(impl_->wmPing) && m.data.l[1] == token;
            }))
            return true;
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}

std::optional<X11Session::RootMessage> X11Session::rootMessage(const std::string& type,
                                                               Deadline deadline) {
    const Atom atom = XInternAtom(impl_->display, type.c_str(), False);
    auto find = [&]() -> std::optional<RootMessage> {
        // Messages stay in the list, so asking again for the same type returns the same first one.
        for (const XClientMessageEvent& m : impl_->rootMessages)
            if (m.message_type == atom) return RootMessage{m.window, m.data.l[0]};
        return std::nullopt;
    };
    // The stored messages are searched before the clock is read, so an earlier arrival is found
    // even after the deadline.
    while (!find() && std::chrono::steady_clock::now() < deadline) {
        impl_->drain([&](const XClientMessageEvent& m) { return m.message_type == atom; });
        if (!find()) std::this_thread::sleep_for(kPollInterval);
    }
    return find();
}
