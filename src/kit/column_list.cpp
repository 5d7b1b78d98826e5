/*
 * Places lines down a column, then moves right, and turns the page when no further column fits.
 * The next free cell and the width of the current column are the whole state; MakeRoom must run
 * before Put, which writes wherever that cell is.
 */
#include "kit/column_list.h"

namespace v2k::kit {
namespace {

// Row 1 is the heading's on every page: the menu bar would cover a part of a number there.
constexpr int kFirstRow = 2;
constexpr int kLastRow = 24;

}  // namespace

ColumnList::ColumnList(Screen& screen, TextView heading, int columnWidth)
    : screen_(screen), heading_(heading), columnWidth_(columnWidth) {
    StartPage();
}

void ColumnList::PutListLine(TextView line) {
    // This comes before the room is measured, since it may move to another column.
    MakeRoom();
    const int room = kColumns - next_.x + 1;
    if (std::ssize(line) <= room) return Put(line);
    for (const Text& piece : WrapLines(line, room)) {
        MakeRoom();
        Put(piece);
    }
}

void ColumnList::StartPage() {
    screen_.Clear();
    screen_.PutString(heading_);
    next_ = {1, kFirstRow};
    width_ = columnWidth_;
}

void ColumnList::MakeRoom() {
    if (next_.y <= kLastRow) return;
    next_ = {next_.x + width_, kFirstRow};
    width_ = columnWidth_;
    // With 80 screen columns and a column width of 20, columns start at 1, 21 and 41; one at 61
    // would not pass this test. The key is awaited when a further line arrives, so the last page
    // does not wait here.
    if (next_.x + columnWidth_ < kColumns) return;
    screen_.GetKey();
    StartPage();
}

void ColumnList::Put(TextView line) {
    screen_.MoveCursor(next_);
    screen_.PutString(line);
    // The extra column keeps a blank before the next column: a line of 25 in a column of 20 widens
    // it to 26.
    if (std::ssize(line) > width_) width_ = static_cast<int>(line.size()) + 1;
    ++next_.y;
}

}  // namespace v2k::kit
