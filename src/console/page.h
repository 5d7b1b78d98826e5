// A printed page: the ink within the reach of the print head, as a raster of bits.
#pragma once

#include <vector>

#include "base/bytes.h"
#include "base/geometry.h"

namespace v2k::console {

/// Raster dots to the inch. Every pitch and every line spacing of the printer is a whole number.
inline constexpr Size kPageResolution = {480, 216};
/// 8 by 11.5 inches.
inline constexpr Size kPageSize = {8 * kPageResolution.width, 23 * kPageResolution.height / 2};

class Page {
public:
    /// What lies off the page is lost.
    void Ink(Rect area);

    bool IsBlank() const { return rows_.empty(); }
    /// From the top left corner to the last ink, the width rounded up to whole bytes.
    Size Extent() const;
    /// The rows of Extent, the leftmost dot in bit 7, 1 for ink.
    Bytes Raster() const;

private:
    /// No longer than their ink, so that a long listing takes little memory.
    std::vector<Bytes> rows_;
};

}  // namespace v2k::console
