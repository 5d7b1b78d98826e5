// The two ready-made boxes of the window kit.
#pragma once

#include "kit/screen.h"

namespace v2k::kit {

/// Enter or Esc closes it. So does a hot key, which then acts: messages name the key to press next.
void ShowMessage(Screen& screen, TextView text);

/// The question for a Printer to ask. Esc takes the highlighted button, as Enter does.
bool AskToRetryPrinting(Screen& screen);

}  // namespace v2k::kit
