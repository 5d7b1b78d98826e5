// A form with a grid of cells that shows a list of any length, column by column, over a scroll bar.
// The list stays with the caller; the window knows its records by their indices.
#pragma once

#include "toolkit/input_form.h"

namespace v2k {

/// What running the form gives when a cell is chosen.
inline constexpr int kListCellNumber = 255;

struct ListGrid {
    int columns = 1;
    int rows = 1;
    int textWidth = 0;
    /// From one column of cells to the next.
    int stride = 0;
};

/// Both are called without a record for a cell past the end of the list.
using RowFormatter = std::function<Text(std::optional<int> record)>;
using InfoLineProc = std::function<void(std::optional<int> record)>;

class ListWindow : public InputForm {
public:
    ListWindow(ScreenContext& screen, const WindowDef& def, TextView title = {});

    /// Once, after the form's own text, with the cursor on the first cell. `info` hears of every
    /// move.
    void SetupListWindow(ListGrid grid, RowFormatter format, InfoLineProc info = {});
    /// Shows a list from its start. With no records, the first cell can still be chosen.
    void FillListWindow(int recordCount);

    std::optional<int> CurrentRecord() const;

    InputEvent ReadItemEvent() override;

private:
    int CellCount() const { return grid_.columns * grid_.rows; }
    std::optional<int> RecordInCell(int cell) const;
    bool IsCurrentCell(int cell) const { return CurrentIndex() == firstCell_ + cell; }
    void ShowListFrom(int record);
    bool ScrollBy(int records);

    Rect ScrollBar() const;
    int ThumbColumn() const;
    void DrawScrollBar() const;
    std::optional<InputEvent> ListScrollBarMouse(const InputEvent& event) const;

    InputEvent HandleListCell();
    bool ScrollByDragging(const InputEvent& event, int& pointerRow);
    bool HandleListKeys(Key pressed);

    PushedOnScreen<MoveTime, SetMoveTime> fastRepeat_{Screen(), kTick};
    ListGrid grid_;
    Point origin_;
    RowFormatter format_;
    InfoLineProc info_;
    /// The index of the first cell among the items.
    int firstCell_ = 0;
    int recordCount_ = 0;
    int firstShown_ = 0;
};

}  // namespace v2k
