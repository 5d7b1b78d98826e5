/*
 * Shows a list of any length through a fixed grid of cells. The cells are form items linked to
 * their place in the grid, and firstShown_ turns that place into a record, so scrolling changes
 * one number and rewrites the texts while the items stay put. SetupListWindow has to come before
 * FillListWindow, which sets the count that limits scrolling. Reading an event redraws the bar and
 * turns mouse events on it into keys; the cell handler then scrolls or moves to another item.
 */
#include "toolkit/list_window.h"

#include <algorithm>
#include <utility>

namespace v2k {

ListWindow::ListWindow(ScreenContext& screen, const WindowDef& def, TextView title)
    : InputForm(screen, def.WithDefaultColors({.scrollBar = Colors(kLightGray, kBlue)}), title) {}

// Cells run down a column first: with 5 rows and a stride of 20, cell 7 lies 20 columns to the
// right and 2 rows down. firstCell_ is taken before any cell is added, so items already on the
// form keep their indices.
void ListWindow::SetupListWindow(ListGrid grid, RowFormatter format, InfoLineProc info) {
    grid_ = grid;
    origin_ = CursorPos(Screen());
    format_ = std::move(format);
    info_ = std::move(info);
    firstCell_ = ItemCount();
    for (int cell = 0; cell < CellCount(); ++cell) {
        const Point at = origin_ + Point{cell / grid.rows * grid.stride, cell % grid.rows};
        WriteAt(Screen(), ToScreen(at), Blanks(grid.textWidth), Palette().item);
        Items().Append({.at = at,
                        .width = grid.textWidth,
                        .number = kListCellNumber,
                        .kind = ItemKind::ListCell,
                        .link = cell,
                        .handler = [this](const InputEvent&) { return HandleListCell(); }});
    }
}

void ListWindow::FillListWindow(int recordCount) {
    recordCount_ = recordCount;
    // With 3 records in 10 cells, cells 3 to 9 are disabled. The loop passes over cell 0 for the
    // sake of an empty list.
    for (int cell = 1; cell < CellCount(); ++cell) {
        Items()[firstCell_ + cell].enabled = cell < recordCount;
    }
    ShowListFrom(0);
}

std::optional<int> ListWindow::CurrentRecord() const {
    if (CurrentItem().kind != ItemKind::ListCell) return std::nullopt;
    return RecordInCell(CurrentItem().link);
}

std::optional<int> ListWindow::RecordInCell(int cell) const {
    if (firstShown_ + cell >= recordCount_) return std::nullopt;
    return firstShown_ + cell;
}

void ListWindow::ShowListFrom(int record) {
    firstShown_ = record;
    for (int cell = 0; cell < CellCount(); ++cell) {
        WriteAt(Screen(), ToScreen(Items()[firstCell_ + cell].at),
                FitToWidth(format_(RecordInCell(cell)), grid_.textWidth));
    }
}

/// As far as the grid stays full; false when that is not at all.
bool ListWindow::ScrollBy(int records) {
    // With 30 records in 10 cells the last possible start is 20; a list shorter than the grid can
    // only start at 0.
    const int first = std::clamp(firstShown_ + records, 0, std::max(recordCount_ - CellCount(), 0));
    if (first == firstShown_) return false;
    ShowListFrom(first);
    return true;
}

Rect ListWindow::ScrollBar() const {
    const Point at = ToScreen(origin_ + Point{0, grid_.rows});
    return {at.x, at.y, grid_.columns * grid_.stride - 1, 1};
}

int ListWindow::ThumbColumn() const {
    const Rect bar = ScrollBar();
    const int record = CurrentRecord().value_or(0);
    // The thumb runs between the arrows. On a bar 39 wide, the last record gives 36 and so the
    // cell just before the right arrow. Testing for record 0 also keeps an empty list from
    // dividing by zero.
    return bar.x + 1 + (record > 0 ? (bar.width - 3) * (record + 1) / recordCount_ : 0);
}

void ListWindow::DrawScrollBar() const {
    const Rect bar = ScrollBar();
    WriteAt(Screen(), bar.TopLeft(), "◀"_cp + Text(bar.width - 2, U'▒'_cp) + "▶"_cp,
            Palette().scrollBar);
    WriteAt(Screen(), {ThumbColumn(), bar.y}, "■"_cp);
}

InputEvent ListWindow::ReadItemEvent() {
    if (IsFramed()) DrawScrollBar();
    if (info_) info_(CurrentRecord());
    while (true) {
        if (const auto event = ListScrollBarMouse(InputForm::ReadItemEvent())) return *event;
    }
}

/// The bar makes keys of the mouse; empty for an event that is dropped.
std::optional<InputEvent> ListWindow::ListScrollBarMouse(const InputEvent& event) const {
    if (!event.IsRawMouse()) return event;
    // The bar lies right under the grid, so a drag down from the last cell crosses it. That
    // movement has to get through to ScrollByDragging.
    if (event.kind == EventKind::Moved && IsCurrentCell(CellCount() - 1)) return event;
    if (!ScrollBar().Contains(event.cell)) {
        return event.kind == EventKind::Held ? std::nullopt : std::optional(event);
    }
    if (event.kind == EventKind::Released || event.cell.x == ThumbColumn()) return std::nullopt;
    return InputEvent::Of(event.cell.x > ThumbColumn() ? key::Down : key::Up);
}

InputEvent ListWindow::HandleListCell() {
    // Dragging is measured from the row of the current cell. The loop goes on only while the list
    // really scrolls; the first other event is handled below.
    int pointerRow = ToScreen(CurrentItem().at).y;
    InputEvent event = ReadItemEvent();
    while (ScrollByDragging(event, pointerRow)) event = ReadItemEvent();
    return event.kind == EventKind::Key && HandleListKeys(event.key) ? InputEvent{} : event;
}

/// Dragging up from the first cell, or down from the last, scrolls a record for each row.
bool ListWindow::ScrollByDragging(const InputEvent& event, int& pointerRow) {
    if (event.kind != EventKind::Moved && event.previous != EventKind::Moved) return false;
    // The row is updated even when nothing scrolls, so each call sees just the latest step: from
    // row 10 to 12 is 2 records down.
    const int rows = event.cell.y - std::exchange(pointerRow, event.cell.y);
    return IsCurrentCell(rows < 0 ? 0 : CellCount() - 1) && ScrollBy(rows);
}

bool ListWindow::HandleListKeys(Key pressed) {
    const bool first = IsCurrentCell(0);
    const bool last = IsCurrentCell(CellCount() - 1);
    if (pressed == key::Up) {
        // The item changes only if the list cannot scroll, which on the first cell means that its
        // start is already shown.
        if (!first || !ScrollBy(-1)) ItemLeft();
    } else if (pressed == key::Down) {
        if (!last || !ScrollBy(1)) ItemRight();
    } else if (pressed == key::Left && !first) {
        MoveAndAim(Items().Beside(CurrentIndex(), -1));
    } else if (pressed == key::Right && !last) {
        MoveAndAim(Items().Beside(CurrentIndex(), 1));
    } else if (pressed == key::PgUp) {
        ScrollBy(-CellCount());
    } else if (pressed == key::PgDn) {
        // One less than the grid holds, so that the last record shown becomes the first: 10 cells
        // from record 0 go on from record 9.
        ScrollBy(CellCount() - 1);
    } else {
        return false;
    }
    return true;
}

}  // namespace v2k
