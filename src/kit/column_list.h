// A table that fills the screen column by column, below its heading and above the help line.
#pragma once

#include "kit/screen.h"

namespace v2k::kit {

class ColumnList {
public:
    /// Clears the screen.
    ColumnList(Screen& screen, TextView heading, int columnWidth);

    /// When the screen is full, waits for a key and starts the next page. No line covers another:
    /// a long one widens its column, or is broken at the edge of the screen.
    void PutListLine(TextView line);

private:
    void StartPage();
    void MakeRoom();
    void Put(TextView line);

    Screen& screen_;
    Text heading_;
    int columnWidth_;
    Point next_;
    /// Of the current column.
    int width_ = 0;
};

}  // namespace v2k::kit
