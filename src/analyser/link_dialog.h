// The dialog "Связь перед. функции": which file holds a block's function, and what is in it.
#pragma once

#include "platform/paths.h"
#include "platform/screen_context.h"

namespace v2k::analyser {

/// Starts from the block's file name, which is empty while it has none. Returns the name that the
/// block is to have, or nothing when the user cancels; files may have been written either way.
std::optional<Text> EditTypeLink(ScreenContext& screen, const Text& fileName, const Path& home);

}  // namespace v2k::analyser
