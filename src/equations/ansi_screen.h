// The screen of the equation tools. Colours and text go through the ANSI console driver, so the
// cursor is the output position, and text that passes the last row scrolls the screen.
#pragma once

#include "kit/screen.h"

namespace v2k::equations {

class AnsiScreen final : public kit::Screen {
public:
    /// `numberText` writes the number of a form's field.
    AnsiScreen(ScreenContext& cells, Text (*numberText)(Real48));

    Attribute CurrentColors() const override { return colors_; }
    /// A bright background becomes its dark counterpart.
    void SetColors(Attribute colors) override;
    Point OutputPosition() const override;
    void MoveCursor(Point to) override;
    void Clear() override;
    /// Line ends act as such.
    void PutString(TextView text) override;
    void HighlightCells(int count, bool on) override;

private:
    Attribute colors_ = Colors(kLightGray, kBlack);
};

}  // namespace v2k::equations
