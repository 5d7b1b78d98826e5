// The directory that the user started the run from, which every program of the run shares.
#pragma once

#include "platform/paths.h"

namespace v2k {

/// Names it for the programs that this one starts.
inline constexpr const char* kStartVariable = "V2K_START_DIRECTORY";

/// Whichever program asks.
const Path& StartDirectory();

}  // namespace v2k
