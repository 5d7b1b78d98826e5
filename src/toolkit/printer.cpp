/*
 * Turns text, settings and screen pictures into bytes for the printer. Text is resent from where
 * it stopped for as long as the user agrees, whereas the set-up and pictures are sent once and
 * report success. A picture is scaled by whole factors and cut into bands of eight rows, and the
 * set-up follows it to bring back the line spacing for text.
 */
#include "toolkit/printer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/graphics.h"
#include "platform/screen_context.h"

namespace v2k {
namespace {

constexpr double kColumnsPerMillimetre = 9.922;
constexpr double kRowsPerMillimetre = 2.96;
constexpr int kWidestBand = 2000;

Bytes Escape(char command) { return {'\033', command}; }

// Each mode also switches off the others, so the result does not depend on the mode set before.
Bytes ModeSequence(PrintMode mode) {
    constexpr char kCondensedOn = 0x0F;
    constexpr char kCondensedOff = 0x12;
    if (mode == PrintMode::Condensed) return Escape('F') + kCondensedOn;
    return kCondensedOff + Escape(mode == PrintMode::Emphasised ? 'E' : 'F');
}

/// Along one axis, either each pixel becomes several dots or several pixels become one.
struct Scale {
    // For 640 pixels and 1587.5 wanted dots, each pixel is repeated twice, giving 1280 dots. For
    // 480 pixels and 236.8 dots, two pixels merge into one, giving 240. Both arguments must be
    // above zero.
    Scale(int pixels, double wantedDots)
        : repeat(std::max(1, static_cast<int>(std::lround(wantedDots / pixels)))),
          merge(2 * wantedDots >= pixels ? 1 : static_cast<int>(std::lround(pixels / wantedDots))),
          dots((pixels + merge - 1) / merge * repeat) {}

    int FirstPixel(int dot) const { return dot / repeat * merge; }

    // dots is computed from the other two, so it must stay declared after them.
    int repeat;
    int merge;
    int dots;
};

// The block is clipped to the region, as the last merged block may stick out. One wholly outside
// gives false, which leaves the unused rows of the last band blank.
bool AnyLit(const ScreenContext& screen, Rect block, Rect region) {
    for (int y = block.y; y <= std::min(block.Bottom(), region.Bottom()); ++y) {
        for (int x = block.x; x <= std::min(block.Right(), region.Right()); ++x) {
            if (GetPixel(screen, {x, y}) != kBlack) return true;
        }
    }
    return false;
}

Bytes Band(const ScreenContext& screen, Rect region, const Scale& across, const Scale& down,
           int firstRow) {
    const int columns = std::min(across.dots, kWidestBand);
    Bytes band = Escape('Z');
    // The count announces how many data bytes follow, so it must match the loop below.
    AppendWord(band, columns);
    for (int column = 0; column < columns; ++column) {
        int pins = 0;
        for (int row = firstRow; row < firstRow + kBandHeight; ++row) {
            const Rect block = {region.x + across.FirstPixel(column),
                                region.y + down.FirstPixel(row), across.merge, down.merge};
            // Eight shifts put the top row in the highest bit.
            pins = pins << 1 | (AnyLit(screen, block, region) ? 1 : 0);
        }
        AppendByte(band, pins);
    }
    return std::move(band) + kLineEnd;
}

}  // namespace

Bytes LineSpacing(int height) { return Escape('A') + static_cast<char>(height); }

void Printer::PrintText(TextView text) { PrintText(BytesOf(text)); }

void Printer::PrintText(BytesView text) {
    while (!settings.cancelled) {
        // What was taken is cut off the front: if 30 of 100 bytes are left over, the next try
        // sends just those 30.
        text.remove_prefix(text.size() - PrinterSend(screen_, text));
        if (text.empty()) return;
        settings.cancelled = !askToRetry_();
    }
}

bool Printer::PrinterSetup() {
    constexpr char kCyrillicCharacters = 0x0F;
    Bytes setup =
        kLineEnd + ModeSequence(settings.mode) + Escape(settings.doubleStrike ? 'G' : 'H');
    // The flag is cleared even if sending then fails.
    if (std::exchange(settings.proportional, false)) setup += Escape('P');
    setup.append(Escape('R') + kCyrillicCharacters).append(LineSpacing(settings.lineHeight));
    return PrinterSend(screen_, setup) == 0;
}

bool Printer::PrintGraphicsRegion(const ScreenContext& screen, Rect region, Size paper) {
    const auto [width, height] = ScreenSize(screen);
    // From thousandths to pixels: a width of 500 on a screen 640 wide becomes 320.
    region = {region.x * width / 1000, region.y * height / 1000, region.width * width / 1000,
              region.height * height / 1000};
    const Scale across(region.width, paper.width * kColumnsPerMillimetre);
    const Scale down(region.height, paper.height * kRowsPerMillimetre);
    Bytes picture = LineSpacing(kBandHeight);
    for (int row = 0; row < down.dots; row += kBandHeight) {
        picture += Band(screen, region, across, down, row);
    }
    const bool sent = PrinterSend(screen_, picture) == 0;
    // The set-up is called before `sent` is looked at, so that the spacing is reset after a failed
    // picture too.
    return PrinterSetup() && sent;
}

}  // namespace v2k
