// A frame as the window shows it: first in its own pixels, then stretched to the window's.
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

/// Stretches by any factor and keeps strokes even: a pixel that straddles two mixes their colours.
class Stretcher {
public:
    Stretcher(const Bitmap& bitmap, Size size);

    /// Whether a row of the stretched picture would be the same for another bitmap of this height.
    bool RowIsSameIn(const Bitmap& other, int y) const;
    /// Valid until the next call; fastest from the top down.
    std::span<const Rgb> Row(int y);

private:
    /// The two source pixels under a stretched one, and the second's share in 256ths.
    struct Tap {
        int first = 0;
        int second = 0;
        int share = 0;
    };
    struct WideRow {
        int source = -1;
        std::vector<Rgb> pixels;
    };

    static std::vector<Tap> Taps(int from, int to);
    const std::vector<Rgb>& Widened(int source);

    const Bitmap& bitmap_;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    /// The last even and the last odd source row.
    std::array<WideRow, 2> widened_;
    std::vector<Rgb> mixed_;
};

}  // namespace v2k::console
