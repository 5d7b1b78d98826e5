// A window with a ring of items, through which Tab and the arrows move a highlight.
#pragma once

#include "kit/frame_window.h"

namespace v2k::kit {

struct RingKeyState {
    /// The last key read. A handler that has dealt with it clears it, so that the ring does not.
    Key key;
    bool done = false;
};

/// Reads and treats keys while its item is the current one.
using ItemKeyHandler = std::function<void(RingKeyState&)>;

struct RingItem {
    Point position;
    int width = 0;
    int command = 0;
    /// Without one, a key is read with the hot keys dispatched.
    ItemKeyHandler handler;
};

struct RingResult {
    /// Of the item on which the run ended.
    int command = 0;
    Key key;
};

class ItemWindow : public FrameWindow {
public:
    ItemWindow(Screen& screen, WindowGeometry wanted, const std::optional<Frame>& frame)
        : ItemWindow(screen, wanted, frame, screen.Style().itemWindowColors) {}

    /// Writes the label at the output position. The ring keeps its items in reading order.
    void AddRingItem(TextView label, int command, ItemKeyHandler handler = {});

    /// Runs until Enter, Ctrl-Enter or Esc, or until a handler says done; the last item stays
    /// highlighted. It starts on the item with this command, or else on the first.
    RingResult RunItemRing(int command);

    const RingItem& CurrentItem() const { return items_[current_]; }
    void RingItemNext() { StepTo(Later(current_)); }
    void RingItemPrevious() { StepTo(Earlier(current_)); }

protected:
    ItemWindow(Screen& screen, WindowGeometry wanted, const std::optional<Frame>& frame,
               ColorScheme colors);

    /// Leaves the output position on the first of the cells, and the item colours current.
    void Highlight(Point at, int width, bool on);
    void HighlightCurrent(bool on) { Highlight(CurrentItem().position, CurrentItem().width, on); }
    int Later(int item) const { return (item + 1) % ItemCount(); }
    int Earlier(int item) const { return (item + ItemCount() - 1) % ItemCount(); }
    int ItemCount() const { return static_cast<int>(items_.size()); }
    /// Moves the highlight, and makes Up and Down aim at the new item's column.
    void StepTo(int item);

    ColorScheme colors_;
    std::vector<RingItem> items_;
    int current_ = 0;

private:
    int StartItem(int command) const;
    void Obey(RingKeyState& state);
    void MoveTo(int item);
    void AimAtCurrent();
    int PastRow(int item, int (ItemWindow::*step)(int) const) const;
    int BackToWantedColumn(int item) const;

    int wantedColumn_ = 0;
};

}  // namespace v2k::kit
