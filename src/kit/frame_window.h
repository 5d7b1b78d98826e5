// A window over a saved part of the screen, with or without a frame, a title and a shadow.
#pragma once

#include "kit/screen.h"
#include "platform/text_screen.h"

namespace v2k::kit {

/// The interior; the frame lies around it.
using WindowGeometry = Rect;

/// A position that no window fits at, and that therefore centres it.
inline constexpr Point kCentered = {kColumns, kRows + 1};

/// Centres the window along each axis on which it would not fit.
WindowGeometry FitWindowGeometry(WindowGeometry wanted, const KitStyle& style);

struct Frame {
    /// Top left, horizontal, top right, vertical, bottom left, bottom right.
    TextView pieces;
    Attribute colors = Colors(kLightGray, kBlack);
    TextView title;
};

inline constexpr TextView kSingleLines = "┌─┐│└┘"_cp;
inline constexpr TextView kDoubleLines = "╔═╗║╚╝"_cp;

/// Opening fits the geometry, and leaves the output position on the first cell with the window's
/// colours current. Closing puts back the cells, the colours and the output position.
class FrameWindow {
public:
    FrameWindow(Screen& screen, WindowGeometry wanted, Attribute colors,
                const std::optional<Frame>& frame = std::nullopt);
    FrameWindow(const FrameWindow&) = delete;
    FrameWindow& operator=(const FrameWindow&) = delete;
    ~FrameWindow();

    // Positions count from 1 at the first cell of the interior.

    int WindowRow() const;
    void WindowGotoXY(int column, int row);
    /// After the last row comes the first.
    void WindowNewLine();
    void WindowColumn(int column);

protected:
    Screen& screen_;

private:
    void DrawFramed(const Frame& frame, Attribute colors);
    void DrawShadow();

    KeptPen pen_;
    WindowGeometry interior_;
    SavedRect covered_;
};

}  // namespace v2k::kit
