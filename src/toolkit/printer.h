// Printing on a 9-pin dot-matrix printer: text with a second chance, the set-up, and hardcopies.
#pragma once

#include <functional>

#include "base/geometry.h"
#include "base/text.h"
#include "platform/printer_port.h"
#include "platform/screen_context.h"

namespace v2k {

enum class PrintMode { Normal = 1, Condensed, Emphasised };

struct PrinterSettings {
    /// The user has given up; PrintText is silent until the program clears this.
    bool cancelled = false;
    /// Sent once, by the next set-up.
    bool proportional = false;
    bool doubleStrike = false;
    PrintMode mode = PrintMode::Normal;
    /// In 1/72 inch.
    int lineHeight = 10;
};

/// The command that sets the line spacing, in 1/72 inch.
Bytes LineSpacing(int height);

/// The spacing at which bands of eight pins touch.
inline constexpr int kBandHeight = 8;

class Printer {
public:
    /// Prints through the console of the screen. `askToRetry` is called when the printer is not
    /// ready, and answers whether to go on.
    Printer(ScreenContext& screen, std::function<bool()> askToRetry)
        : screen_(screen), askToRetry_(std::move(askToRetry)) {}

    void PrintText(TextView text);
    /// A printout that is more than text: bit images or control codes.
    void PrintText(BytesView text);

    // These neither ask nor heed `cancelled`.
    /// The count of bytes that the printer did not take.
    std::size_t Send(BytesView bytes) const { return PrinterSend(screen_, bytes); }
    /// False says that the printer did not take it all.

    bool PrinterSetup();
    /// The region is in thousandths of the graphics screen, the paper in millimetres.
    bool PrintGraphicsRegion(const ScreenContext& screen, Rect region = {0, 0, 1000, 1000},
                             Size paper = {160, 80});

    PrinterSettings settings;

private:
    ScreenContext& screen_;
    std::function<bool()> askToRetry_;
};

}  // namespace v2k
