// The two things that SDL does not offer: sleeping on the display and a socket at once, and the
// bell. They have a file of their own, which keeps the macros of Xlib from all others.
#pragma once

#include <SDL_video.h>

namespace v2k::console {

/// Sleeps until the window's display has events or the socket is readable; true for the socket.
bool AwaitDisplayOrSocket(SDL_Window* window, int socket);

void RingDisplayBell(SDL_Window* window);

}  // namespace v2k::console
