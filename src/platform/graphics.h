// Drawing in the graphics modes. Pixels count from 0 at the top left; whatever falls outside the
// screen is clipped, in bounded time however far outside it lies. Each function takes the screen
// whose pen it uses or whose pixels it changes.
#pragma once

#include "base/bytes.h"
#include "base/text.h"
#include "platform/display.h"

namespace v2k {

struct ScreenContext;

/// Gives a black screen, a white solid pen, and the cursor at the top left.
void SetVideoMode(ScreenContext& screen, VideoMode mode);
VideoMode CurrentVideoMode(const ScreenContext& screen);
Size ScreenSize(const ScreenContext& screen);

void SetColor(ScreenContext& screen, Color color);
void SetLineStyle(ScreenContext& screen, LineStyle style, Thickness thickness = Thickness::Normal);

void ClearDevice(ScreenContext& screen);
void Line(ScreenContext& screen, Point from, Point to);
void Rectangle(ScreenContext& screen, Point corner, Point opposite);
/// Always solid, in the pen's thickness.
void Circle(ScreenContext& screen, Point center, int radius);
/// In the 8 x 8 font, from the top left corner; the background stays.
void OutTextXY(ScreenContext& screen, Point at, TextView text);
Color GetPixel(const ScreenContext& screen, Point at);

/// An image is two 16-bit words, width - 1 and height - 1, and then the rows from the top: in each
/// row four planes, the highest colour bit first, the leftmost pixel in bit 7.
/// The size that an image claims; empty when it has too few bytes for that.
std::optional<Size> SizeOfImage(BytesView image);
/// Draws nothing of an image without a size.
void PutImage(ScreenContext& screen, Point topLeft, BytesView image);

}  // namespace v2k
