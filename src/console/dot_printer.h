// A 9-pin dot-matrix printer that knows the ESC/P commands which the programs send.
#pragma once

#include "console/page.h"

namespace v2k::console {

class DotPrinter {
public:
    /// The bytes may be cut anywhere, even inside a command.
    void Print(BytesView bytes);

    bool HasInk() const { return !pages_.empty() || !page_.IsBlank(); }
    /// The pages that have ink. Printing goes on at the top of a new one, with the same settings.
    std::vector<Page> TakePages();

private:
    void Obey(BytesView command);
    void Escape(char command, BytesView operands);
    void PrintCharacter(char character);
    void PrintImage(BytesView columns, int columnsPerInch);
    void Strike(Rect dot);
    int Pitch() const;
    void FeedLine();
    void FeedPage();

    Bytes unfinished_;
    std::vector<Page> pages_;
    Page page_;
    /// The top pin, in raster dots from the start of the first line.
    Point head_;

    int lineSpacing_ = kPageResolution.height / 6;
    bool condensed_ = false;
    bool emphasised_ = false;
    bool doubleStrike_ = false;
};

}  // namespace v2k::console
