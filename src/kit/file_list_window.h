// A form with a grid of cells that pages and scrolls through a list, and the file chooser on it.
#pragma once

#include "kit/form_window.h"
#include "platform/paths.h"

namespace v2k::kit {

inline constexpr int kListCellCommand = 255;

struct ListGrid {
    int columns = 0;
    int rows = 0;
    int itemWidth = 0;
    int columnStep = 0;
};

/// The cells follow the form's other items in the ring, down each column and then across.
class FileListWindow : public FormWindow {
public:
    /// The text of a cell that shows this entry of the list, or none.
    using CellText = std::function<Text(std::optional<int> entry)>;

    using FormWindow::FormWindow;

    /// At the output position, after every other item has been added.
    void CreateListBox(ListGrid grid, CellText cellText);
    /// Shows a list of so many entries from its first; empty cells cannot be reached.
    void FillListBox(int count);
    /// RunItemRing, which leaves no highlight behind.
    RingResult RunListBox(int command);
    /// Empty while another item than a cell is the current one.
    std::optional<int> CurrentEntry() const;

private:
    int PageSize() const { return grid_.columns * grid_.rows; }
    Point CellPosition(int cell) const;
    void ShowListPage(int first);
    void ListCellKeys(RingKeyState& state);
    void ListCellMove(Key pressed);
    void StepAlongRow(bool right);

    ListGrid grid_;
    CellText cellText_;
    Point origin_;
    /// The first cell's place in the ring.
    int firstCell_ = 0;
    int count_ = 0;
    /// The entry in the first cell.
    int top_ = 0;
};

/// The proposal is a file or a pattern such as "*.prf". Empty for Esc.
std::optional<Path> FrameChooseFile(Screen& screen, const Path& proposal);

}  // namespace v2k::kit
