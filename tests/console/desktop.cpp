/*
 * Starts a private X server and a program on it, then drives and inspects the program's window.
 * The constructor goes step by step, since each step needs the one before: the server writes its
 * display number to a file, the client connects to it, the program starts, its window is found and
 * its first colour awaited. Afterwards Do sends input through xdotool, while the other methods use
 * the client's own connection to send events or read pixels.
 */
#include "console/desktop.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace v2k::test {
namespace {

// With -displayfd 1 the server picks a free number itself and writes it to its standard output,
// here the file. The depth of 24 gives pixels as 0xRRGGBB.
std::string ServerCommand(Size screen, const Path& numberFile) {
    return "Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 " + std::to_string(screen.width) +
           'x' + std::to_string(screen.height) + "x24 2>/dev/null >" + Quoted(numberFile);
}

void Await(const std::string& what, const std::function<bool()>& holds) {
    if (!Eventually(holds)) throw std::runtime_error("no " + what);
}

}  // namespace

// Owns the connection to the server. The window is 0 until FindWindow succeeds, and the sending
// and reading methods rely on it.
struct Desktop::Client {
    explicit Client(const std::string& name) : display(XOpenDisplay(name.c_str())) {
        if (display == nullptr) throw std::runtime_error("cannot open display " + name);
    }
    ~Client() { XCloseDisplay(display); }

    /// The pointer starts in the middle of the screen, and so does the window.
    bool FindWindow() {
        Window root = 0;
        int position = 0;
        unsigned buttons = 0;
        // Yields the child of the root window under the pointer, or 0 while there is none. The
        // coordinates are not needed and share one variable.
        XQueryPointer(display, DefaultRootWindow(display), &root, &window, &position, &position,
                      &position, &position, &buttons);
        return window != 0;
    }

    void Send(XEvent event) const {
        event.xany.window = window;
        // An empty event mask sends the event to the client that created the window. The flush is
        // needed because Xlib would otherwise keep the request in its buffer.
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    }

    Display* display;
    Window window = 0;
};

Desktop::Desktop(Size screen, const std::string& command, unsigned long firstColor)
    : server_(ServerCommand(screen, directory_ / "display")) {
    // The shell creates the file before the server writes to it, so its existence is not enough;
    // the newline shows that the number is complete.
    Await("X server", [&] {
        return directory_.Has("display") && Utf8Of(directory_.Get("display")).ends_with('\n');
    });
    display_ = ':' + std::to_string(std::stoi(Utf8FromBytes(directory_.Get("display"))));
    client_ = std::make_unique<Client>(display_);
    // With a Russian layout at hand xdotool need not remap keys, which would race with the typing.
    OutputOf("setxkbmap -display " + display_ + " us,ru");
    demo_.emplace(BareEnvironment() + "env -C " + Quoted(directory_.Root()) +
                  " DISPLAY=" + display_ + ' ' + command + " </dev/null >" +
                  Quoted(directory_ / "output") + " 2>&1");
    Await("window", [&] { return client_->FindWindow(); });
    Await("first screen", [&] { return Count(firstColor, {0, 0, 1, 1}) == 1; });
}

// Defined here because Client is incomplete in the header. The members go in reverse order: the
// program first, then the connection, the server and the directory.
Desktop::~Desktop() = default;

void Desktop::Do(std::string arguments) const {
    for (std::size_t at = 0; (at = arguments.find("%w")) != std::string::npos;) {
        arguments.replace(at, 2, std::to_string(client_->window));
    }
    OutputOf("LC_ALL=C.UTF-8 DISPLAY=" + display_ + " xdotool " + arguments);
}

void Desktop::SendKey(const char* name) const {
    XEvent event = {};
    // Only the key code is looked up and no modifier is set, so a name that needs Shift arrives as
    // the plain key.
    event.xkey.keycode = XKeysymToKeycode(client_->display, XStringToKeysym(name));
    for (const int type : {KeyPress, KeyRelease}) {
        event.type = type;
        client_->Send(event);
    }
}

void Desktop::CloseWindow() const {
    XEvent event = {};
    event.type = ClientMessage;
    event.xclient.message_type = XInternAtom(client_->display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = XInternAtom(client_->display, "WM_DELETE_WINDOW", False);
    client_->Send(event);
}

unsigned long Desktop::WindowId() const { return client_->window; }

Size Desktop::WindowSize() const {
    XWindowAttributes attributes = {};
    XGetWindowAttributes(client_->display, client_->window, &attributes);
    return {attributes.width, attributes.height};
}

std::set<unsigned long> Desktop::Colors() const {
    const Size size = WindowSize();
    XImage* const image = XGetImage(client_->display, client_->window, 0, 0, size.width,
                                    size.height, AllPlanes, ZPixmap);
    std::set<unsigned long> colors;
    ForEachPoint({0, 0, size.width, size.height},
                 [&](Point p) { colors.insert(XGetPixel(image, p.x, p.y)); });
    XDestroyImage(image);
    return colors;
}

int Desktop::Count(unsigned long color, Rect area) const {
    XImage* const image = XGetImage(client_->display, client_->window, area.x, area.y, area.width,
                                    area.height, AllPlanes, ZPixmap);
    int count = 0;
    // The image has coordinates of its own, from (0, 0), wherever the area lies in the window. The
    // area must lie within the window, or XGetImage fails.
    ForEachPoint(area.MovedTo({0, 0}),
                 [&](Point p) { count += XGetPixel(image, p.x, p.y) == color ? 1 : 0; });
    XDestroyImage(image);
    return count;
}

}  // namespace v2k::test
