/*
 * Opens its own connection to the X server, subscribes to the damage of one window and turns the
 * reports into the time of the last drawing. Settle clears the damage after each report and
 * returns once the connection has been silent for the given time.
 */
#include "frames.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <stdexcept>

namespace v2k::test {

struct FrameWatch::Client {
    Display* display = nullptr;
    int damageEvent = 0;
    Damage damage = 0;
};

FrameWatch::FrameWatch(const std::string& display, unsigned long window)
    : client_(std::make_unique<Client>()) {
    client_->display = XOpenDisplay(display.c_str());
    int error = 0;
    if (client_->display == nullptr ||
        !XDamageQueryExtension(client_->display, &client_->damageEvent, &error)) {
        throw std::runtime_error("the X server " + display + " reports no damage");
    }
    // One report each time the window's damage turns from empty to not empty; subtracting it
    // empties it again.
    client_->damage = XDamageCreate(client_->display, window, XDamageReportNonEmpty);
}

FrameWatch::~FrameWatch() {
    XDamageDestroy(client_->display, client_->damage);
    XCloseDisplay(client_->display);
}

std::chrono::steady_clock::time_point FrameWatch::Settle(std::chrono::milliseconds quiet) {
    Display* const display = client_->display;
    auto last = std::chrono::steady_clock::now();
    for (pollfd source = {ConnectionNumber(display), POLLIN};;) {
        // Drained before polling, because events already in Xlib's queue no longer make the socket
        // readable.
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != client_->damageEvent + XDamageNotify) continue;
            // Without this the damage would stay non-empty and later frames would bring no report.
            XDamageSubtract(display, client_->damage, None, None);
            last = std::chrono::steady_clock::now();
        }
        XFlush(display);
        // Whatever arrives on the connection restarts the wait in full; only a timeout returns.
        if (poll(&source, 1, static_cast<int>(quiet.count())) == 0) return last;
    }
}

}  // namespace v2k::test
