// The .ctc file: run codes for the kinds of the columns, then the cells of the letter and line
// columns.
#pragma once

#include <optional>

#include "analyser/scheme/scheme_grid.h"
#include "base/bytes.h"

namespace v2k::analyser {

/// A reader needs no more of a file than this.
inline constexpr std::size_t kMaxDrawingFileSize = 1024;

/// The file holds no cells of empty columns. One whose cells could not be worked out again (it has
/// the loose end of a line, say) is therefore written as a line column.
Bytes EncodeSchemeDrawing(const SchemeGrid& grid);

/// With its lines restored. Empty when the file is cut short, or describes columns, rows or
/// junctions that a grid does not have.
std::optional<SchemeGrid> DecodeSchemeDrawing(BytesView bytes);

}  // namespace v2k::analyser
