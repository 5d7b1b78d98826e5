/*
 * Reaches the screen through TheProcess, so it follows whichever context is installed.
 */
#include "platform/screen_context.h"

#include "platform/process_context.h"

namespace v2k {

ScreenContext& TheScreen() { return TheProcess().screen; }

}  // namespace v2k
