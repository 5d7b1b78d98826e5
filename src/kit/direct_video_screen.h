// The screen of the dynamics program. It writes straight into the cells, at an output position of
// its own; the cursor follows only when a key is read, and nothing ever scrolls.
#pragma once

#include "kit/screen.h"

namespace v2k::kit {

class DirectVideoScreen final : public Screen {
public:
    explicit DirectVideoScreen(ScreenContext& cells);

    Attribute CurrentColors() const override { return colors_; }
    void SetColors(Attribute colors) override { colors_ = colors; }
    Point OutputPosition() const override { return position_; }
    void MoveCursor(Point to) override { position_ = to; }
    void Clear() override;
    void PutString(TextView text) override;
    void HighlightCells(int count, bool on) override;

private:
    void AdvanceCursor();

    Attribute colors_ = Colors(kLightGray, kBlack);
    Point position_ = {1, 1};
};

}  // namespace v2k::kit
