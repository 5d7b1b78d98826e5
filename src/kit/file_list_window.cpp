/*
 * Adds a page of list cells to the end of a form's ring, and builds a file chooser from it. A cell
 * is a fixed place on the screen; the entry it shows follows from the number of the first entry on
 * the page, so scrolling rewrites texts and leaves the ring alone. CreateListBox comes first,
 * FillListBox whenever the list changes, then RunListBox. Keys go to ListCellKeys, which scrolls,
 * moves or leaves them to the ring.
 */
#include "kit/file_list_window.h"

#include <algorithm>

#include "toolkit/file_browser.h"

namespace v2k::kit {

void FileListWindow::CreateListBox(ListGrid grid, CellText cellText) {
    grid_ = grid;
    cellText_ = std::move(cellText);
    origin_ = screen_.OutputPosition();
    // Ring places from here on belong to the list: FillListBox cuts the ring back to this length,
    // so an item added later would be lost.
    firstCell_ = ItemCount();
    for (int cell = 0; cell < PageSize(); ++cell) {
        FillAttribute(screen_.Cells(), CellPosition(cell), grid.itemWidth, colors_.items);
    }
}

void FileListWindow::FillListBox(int count) {
    count_ = count;
    items_.resize(firstCell_);
    for (int cell = 0; cell < std::min(count, PageSize()); ++cell) {
        items_.push_back({CellPosition(cell), grid_.itemWidth, kListCellCommand,
                          [this](RingKeyState& state) { ListCellKeys(state); }});
    }
    // The ring may have become shorter, so the current item is moved to one that exists. After one
    // input field, 5 entries make a ring of 6 and place 5 is chosen; with no entries it is the
    // field itself.
    if (count < PageSize()) current_ = ItemCount() - 1;
    ShowListPage(0);
}

RingResult FileListWindow::RunListBox(int command) {
    const RingResult result = RunItemRing(command);
    HighlightCurrent(false);
    return result;
}

std::optional<int> FileListWindow::CurrentEntry() const {
    if (current_ < firstCell_) return std::nullopt;
    // With one field before the cells, place 3 on a page that starts at entry 4 is entry 6.
    return top_ + current_ - firstCell_;
}

Point FileListWindow::CellPosition(int cell) const {
    // Cells are numbered down the columns: with 10 rows and a step of 13, cell 23 lies 26 columns
    // right and 3 rows down.
    return origin_ + Point{cell / grid_.rows * grid_.columnStep, cell % grid_.rows};
}

/// The page never starts so late that it has empty cells which an earlier start would fill.
void FileListWindow::ShowListPage(int first) {
    // For 34 entries on a page of 30 the latest start is 4, so PgDn from 0 lands there. The lower
    // bound is applied last, because a short list makes the difference negative.
    top_ = std::max(0, std::min(first, count_ - PageSize()));
    for (int cell = 0; cell < PageSize(); ++cell) {
        const int entry = top_ + cell;
        WriteAt(screen_.Cells(), CellPosition(cell),
                cellText_(entry < count_ ? std::optional(entry) : std::nullopt));
    }
}

/// The first and the last cell scroll the list, and at its ends hand the key to the ring.
void FileListWindow::ListCellKeys(RingKeyState& state) {
    state.key = screen_.GetKeyDispatched();
    const bool first = current_ == firstCell_;
    const bool last = current_ == firstCell_ + PageSize() - 1;
    // Returning with the key still set lets the ring act on it.
    if (first && (state.key == key::Left || (state.key == key::Up && top_ == 0))) return;
    if (last && state.key == key::Right) return;
    if (first && state.key == key::Up) {
        ShowListPage(top_ - 1);
    } else if (last && state.key == key::Down && top_ + PageSize() < count_) {
        ShowListPage(top_ + 1);
    } else {
        ListCellMove(state.key);
    }
    // A key handled here is cleared, or the ring would act on it a second time. Enter, Tab and Esc
    // are not extended and still reach the ring.
    if (state.key.IsExtended()) state.key = {};
}

void FileListWindow::ListCellMove(Key pressed) {
    if (pressed == key::Up) RingItemPrevious();
    if (pressed == key::Down) RingItemNext();
    if (pressed == key::Left || pressed == key::Right) StepAlongRow(pressed == key::Right);
    if (pressed == key::PgUp) ShowListPage(top_ - PageSize());
    if (pressed == key::PgDn) ShowListPage(top_ + PageSize());
}

void FileListWindow::StepAlongRow(bool right) {
    int item = current_;
    // Walks the ring until an item lies in the same screen row. In a full grid of 10 rows, a step
    // right from cell 3 passes nine cells and stops at 13. With no other item in that row the walk
    // ends where it began.
    do {
        item = right ? Later(item) : Earlier(item);
    } while (items_[item].position.y != CurrentItem().position.y);
    StepTo(item);
}

std::optional<Path> FrameChooseFile(Screen& screen, const Path& proposal) {
    constexpr ListGrid kGrid = {.columns = 3, .rows = 10, .itemWidth = 12, .columnStep = 13};
    // The cells' text function refers to the browser, so the browser is declared before the window
    // and outlives it.
    FileBrowser browser(proposal);
    Text name;
    FileListWindow window(screen, Rect{.width = 42, .height = 14}.MovedTo(kCentered),
                          "Выбор  файла"_cp);
    window.WindowGotoXY(3, 2);
    window.AddInputField(" Имя "_cp, name, {.column = 6, .width = 31, .longest = kLongestPath});
    window.WindowGotoXY(3, 4);
    window.CreateListBox(kGrid,
                         [&](auto entry) { return browser.CellText(entry, kGrid.itemWidth); });
    // A choice that yields no file leads to another pass, which shows the browser's present name
    // and entries. The last command is the next start, so the user stays in the part of the form
    // that was in use.
    for (RingResult last = {.command = kFirstFieldCommand};;) {
        window.SetEditText(kFirstFieldCommand, browser.NameText());
        window.FillListBox(static_cast<int>(browser.Entries().size()));
        last = window.RunListBox(last.command);
        if (last.key == key::Esc) return std::nullopt;
        // The name counts only when no cell is current. It is read from the editor, because this
        // loop never runs the stores that would copy it to `name`.
        const auto entry = window.CurrentEntry();
        auto file = entry ? browser.AcceptEntry(*entry)
                          : browser.AcceptName(window.EditText(kFirstFieldCommand));
        if (file) return file;
    }
}

}  // namespace v2k::kit
