// The information text that lies beside the program, shown page by page.
#pragma once

#include "platform/paths.h"
#include "platform/screen_context.h"

namespace v2k::synthesis {

/// From this page, counted from 0, to the last or until the user has had enough.
void ShowInfoText(ScreenContext& screen, const Path& fileName, int firstPage);

}  // namespace v2k::synthesis
