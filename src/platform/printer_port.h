// The printer port. Its bytes go to the console, which makes PDF pages of them, or, when the
// variable V2K_PRINTER is set, unchanged to the end of the file or device that it names.
#pragma once

#include "base/bytes.h"

namespace v2k {

struct ScreenContext;

/// Stops at the first failure, and returns the count of bytes not sent. The console of the screen
/// takes them, unless they go to a device.
std::size_t PrinterSend(ScreenContext& screen, BytesView bytes);

}  // namespace v2k
