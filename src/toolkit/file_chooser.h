// The file dialog.
#pragma once

#include "platform/paths.h"
#include "platform/screen_context.h"

namespace v2k {

/// Opens in the name field, on a file or a pattern such as "*.prf", so that Enter takes a file at
/// once. The result is a full path; the file need not exist.
std::optional<Path> ChooseFile(ScreenContext& screen, const Path& proposal);

}  // namespace v2k
