// Playing a show: each frame for its time, with the keys that step, pause and change the speed.
#pragma once

#include "platform/screen_context.h"
#include "slideshow/slide_files.h"

namespace v2k::slideshow {

/// Plays the script round and round until Esc, or until a frame cannot be shown.
std::optional<Failure> PlayScript(ScreenContext& screen, const Path& script);

}  // namespace v2k::slideshow
