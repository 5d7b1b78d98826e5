// What the screen is made of, for the programs that draw on it and the console that shows it.
#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace v2k {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;
inline constexpr Rect kWholeScreen = {1, 1, kColumns, kRows};

enum Color : std::uint8_t {
    kBlack,
    kBlue,
    kGreen,
    kCyan,
    kRed,
    kMagenta,
    kBrown,
    kLightGray,
    kDarkGray,
    kLightBlue,
    kLightGreen,
    kLightCyan,
    kLightRed,
    kLightMagenta,
    kYellow,
    kWhite,
};

/// The background colour in the high four bits, the foreground in the low four.
using Attribute = std::uint8_t;

constexpr Attribute Colors(Color fore, Color back) { return back << 4 | fore; }
constexpr Color ForeOf(Attribute colors) { return static_cast<Color>(colors & 0x0F); }
constexpr Color BackOf(Attribute colors) { return static_cast<Color>(colors >> 4); }
constexpr Attribute Inverted(Attribute colors) { return Colors(BackOf(colors), ForeOf(colors)); }

struct Cell {
    char character = ' ';
    Attribute attribute = Colors(kLightGray, kBlack);

    friend bool operator==(Cell, Cell) = default;
};

enum class CursorShape : std::uint8_t { Hidden, Underline, Block };

enum class VideoMode : std::uint8_t {
    Cells,
    /// Black and white.
    Cga640x200,
    Vga640x350,
    Vga640x480,
};

inline constexpr Size kLargestScreen = {640, 480};

/// In pixels; the text mode has them only for the mouse.
constexpr Size ScreenSize(VideoMode mode) {
    if (mode == VideoMode::Vga640x480) return kLargestScreen;
    return {640, mode == VideoMode::Vga640x350 ? 350 : 200};
}

constexpr Size CellSize(VideoMode mode) {
    return {ScreenSize(mode).width / kColumns, ScreenSize(mode).height / kRows};
}

/// With two colours, text is white on black, and the highlight on light grey its opposite.
constexpr Attribute ShownColors(Attribute colors, VideoMode mode) {
    if (mode != VideoMode::Cga640x200) return colors;
    return BackOf(colors) == kLightGray ? Colors(kBlack, kWhite) : Colors(kWhite, kBlack);
}

enum class LineStyle { Solid, Dotted, Center, Dashed };
enum class Thickness { Normal = 1, Thick = 3 };

}  // namespace v2k
