// A frame as the window shows it: first in its own pixels, then scaled to the window's.
#pragma once

#include <span>

#include "console/frame.h"

namespace v2k::console {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

using BitmapRow = std::array<Color, kLargestScreen.width>;
using Bitmap = std::vector<BitmapRow>;

/// With the cursor, the pointer and the notice. The text mode is 400 rows high.
Bitmap PaintFrame(const Frame& frame);

/// The largest 4:3 area in the middle of a window.
Rect PictureArea(Size window);

/// Scales by any factor to nearest neighbours: every window pixel takes the colour of the screen
/// pixel under its middle, so the picture holds only the palette's colours.
class Scaler {
public:
    Scaler(const Bitmap& bitmap, Size size);

    /// Whether a row of the scaled picture would be the same for another bitmap of this height.
    bool RowIsSameIn(const Bitmap& other, int y) const;
    /// Valid until the next call.
    std::span<const Rgb> Row(int y);

    /// The pixel of `length` pixels under the middle of pixel `i` of `to`.
    static int Nearest(int i, int to, int length) { return (2 * i + 1) * length / (2 * to); }

private:
    const Bitmap& bitmap_;
    /// The screen column under each column of the window.
    std::vector<int> columns_;
    int rowsFrom_;
    int rowsTo_;
    /// The screen row last scaled, and its pixels.
    int source_ = -1;
    std::vector<Rgb> pixels_;
};

}  // namespace v2k::console
