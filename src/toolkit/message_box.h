// The toolkit's two ready-made boxes.
#pragma once

#include "base/text.h"
#include "platform/screen_context.h"

namespace v2k {

/// Plain text, wrapped as needed, in a centred box with one button.
void ShowMessage(ScreenContext& screen, TextView text);

/// The question of a Printer that is not ready: true to try again.
bool AskToRetryPrinting(ScreenContext& screen);

}  // namespace v2k
