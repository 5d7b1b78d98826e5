// The toolkit's two ready-made boxes.
#pragma once

#include "base/text.h"

namespace v2k {

/// Plain text, wrapped as needed, in a centred box with one button.
void ShowMessage(TextView text);

/// The question of a Printer that is not ready: true to try again.
bool AskToRetryPrinting();

}  // namespace v2k
