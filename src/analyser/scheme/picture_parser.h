// Reads a drawing from its picture, so that drawings can be kept as readable text.
#pragma once

#include <optional>
#include <vector>

#include "analyser/scheme/scheme_grid.h"

namespace v2k::analyser {

/// The drawing that the editor would hold after drawing this. Blanks may be left off at the right
/// and at the bottom. Empty unless the drawing shows exactly as the picture.
std::optional<SchemeGrid> ParseSchemePicture(std::vector<Text> picture);

}  // namespace v2k::analyser
