/*
 * Keeps ink as rows of bits that grow on demand, and pads them to one width only when the raster
 * is asked for.
 */
#include "console/page.h"

#include <algorithm>

namespace v2k::console {

void Page::Ink(Rect area) {
    ForEachPoint(area, [this](Point dot) {
        if (!Rect{0, 0, kPageSize.width, kPageSize.height}.Contains(dot)) return;
        if (dot.y >= std::ssize(rows_)) rows_.resize(dot.y + 1);
        Bytes& row = rows_[dot.y];
        if (dot.x / 8 >= std::ssize(row)) row.resize(dot.x / 8 + 1);
        // Dot 10 lands in byte 1 as 0x80 >> 2, which is 0x20.
        row[dot.x / 8] |= 0x80 >> dot.x % 8;
    });
}

Size Page::Extent() const {
    std::size_t longest = 0;
    for (const Bytes& row : rows_) longest = std::max(longest, row.size());
    return {static_cast<int>(8 * longest), static_cast<int>(rows_.size())};
}

Bytes Page::Raster() const {
    const std::size_t rowLength = Extent().width / 8;
    Bytes raster;
    // Rows differ in length, and the gap is filled with blank dots.
    for (const Bytes& row : rows_) raster.append(row).append(rowLength - row.size(), '\0');
    return raster;
}

}  // namespace v2k::console
