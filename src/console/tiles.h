// A picture made of a terminal's character cells, which are called tiles here to tell them from the
// programs' 80 x 25 cells. Tiles count from 0.
#pragma once

#include <optional>
#include <vector>

#include "platform/display.h"

namespace v2k::console {

/// What a tile holds that a label should not cover.
enum class Content : std::uint8_t { Nothing, Stroke, Words };

struct Tile {
    char32_t character = U' ';
    Attribute colors = Colors(kLightGray, kBlack);
    Content content = Content::Nothing;
    /// The mouse position that this tile stands for.
    Point pixel;
};

class Tiles {
public:
    explicit Tiles(Size size) : size_(size), tiles_(size.width * size.height) {}

    Rect Area() const { return {0, 0, size_.width, size_.height}; }
    Tile& operator[](Point at) { return tiles_[at.y * size_.width + at.x]; }
    const Tile& operator[](Point at) const { return tiles_[at.y * size_.width + at.x]; }

    /// The tile that a pixel falls on when a screen is stretched over all of them.
    Point Over(Point pixel, Size screen) const {
        return {pixel.x * size_.width / screen.width, pixel.y * size_.height / screen.height};
    }

    Point cursor;
    CursorShape cursorShape = CursorShape::Hidden;

private:
    Size size_;
    std::vector<Tile> tiles_;
};

}  // namespace v2k::console
