/*
 * Reaches through SDL to the Xlib connection, to sleep on it together with a socket and to ring
 * its bell.
 */
#include "console/x_server.h"

#include <SDL_events.h>
#include <SDL_syswm.h>
#include <poll.h>

#include <array>
#include <stdexcept>

namespace v2k::console {
namespace {

Display* DisplayOf(SDL_Window* window) {
    SDL_SysWMinfo info = {};
    // SDL refuses the query unless the caller's version is filled in.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_FALSE) throw std::runtime_error(SDL_GetError());
    return info.info.x11.display;
}

}  // namespace

bool AwaitDisplayOrSocket(SDL_Window* window, int socket) {
    Display* const display = DisplayOf(window);
    // Events that either library has read already will not make the connection readable.
    const bool queued =
        XPending(display) > 0 || SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
    std::array<pollfd, 2> sources = {{{socket, POLLIN}, {XConnectionNumber(display), POLLIN}}};
    // XPending has also flushed buffered requests, so a bell is not held back by the sleep.
    poll(sources.data(), sources.size(), queued ? 0 : -1);
    // An error or hang-up on the socket counts too.
    return sources[0].revents != 0;
}

void RingDisplayBell(SDL_Window* window) { XBell(DisplayOf(window), 0); }

}  // namespace v2k::console
