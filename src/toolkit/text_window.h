// A framed window that puts back what it covered when it closes. Windows nest like their scopes;
// while one is open, its interior is the output window and its colour the text colour.
#pragma once

#include "toolkit/events.h"
#include "toolkit/markup.h"
#include "toolkit/screen_stacks.h"

namespace v2k {

enum class Frame {
    None,
    /// Always single, without title and close box; it cannot be dragged.
    Plain,
    Titled,
};

/// Zero stands for the default of the kind of window.
struct WindowColors {
    Attribute text = 0;
    Attribute frame = 0;
    Attribute item = 0;
    Attribute currentItem = 0;
    Attribute untouchedField = 0;
    Attribute field = 0;
    Attribute scrollBar = 0;

    WindowColors Or(const WindowColors& defaults) const;
};

/// The interior. Along an axis on which the frame would not fit, the window is centred.
struct WindowDef {
    int x = kColumns;
    int y = kRows;
    int width = 0;
    int height = 0;
    Frame frame = Frame::Titled;
    WindowColors colors;

    WindowDef WithDefaultColors(const WindowColors& defaults) const;
};

class TextWindow {
public:
    TextWindow(ScreenContext& screen, const WindowDef& def, TextView title = {});
    TextWindow(const TextWindow&) = delete;
    TextWindow& operator=(const TextWindow&) = delete;
    virtual ~TextWindow();

    /// Writes at the cursor, obeying the cursor moves of the markup. Returns the rest of the text
    /// from the first control byte that means nothing to a window.
    static TextView WriteWindowText(ScreenContext& screen, TextView text);

    /// The next event. The close box gives Esc, the top of the frame drags the window, and the
    /// mouse beyond the frame is Outside.
    InputEvent ReadWindowEvent();

    Rect Interior() const { return interior_; }
    /// From a position in the window to the screen.
    Point ToScreen(Point at) const { return at + interior_.TopLeft() - Point{1, 1}; }

protected:
    ScreenContext& Screen() const { return screen_; }
    const WindowColors& Palette() const { return colors_; }
    bool IsFramed() const { return frame_ != Frame::None; }

private:
    Rect Outline() const { return IsFramed() ? interior_.Grown(1) : interior_; }
    void Uncover() const;
    void PaintWindowFrame(bool active) const;
    InputEvent PressCloseBox(InputEvent event) const;
    InputEvent Drag(Point grip);
    void MoveBy(Point distance);

    /// The program's screen, on which the window opened.
    ScreenContext& screen_;
    // Destroyed in reverse: the cursor must come back after the output window.
    SavedCursor outerCursor_;
    PushedWindow outerWindow_;
    PushedColor outerColor_;

    Rect interior_;
    Frame frame_;
    Text title_;
    WindowColors colors_;
    SavedRect covered_;
    bool dragged_ = false;
    const TextWindow* below_;
};

}  // namespace v2k
