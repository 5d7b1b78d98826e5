/*
 * Copies a console's state and answers questions about that copy, so that later changes on the
 * console do not alter it. Text is kept in the screen's own byte encoding: a search turns the
 * wanted UTF-8 into those bytes, and results are turned back on the way out. Cells count from 1,
 * pixels from 0.
 */
#include "support/screenshot.h"

#include <sstream>

namespace v2k::test {
namespace {

Text CellsFor(std::string_view utf8) {
    Text text;
    while (!utf8.empty()) text += ByteOfPicture(TakeCharacter(utf8)).value();
    return text;
}

}  // namespace

std::string PicturesToUtf8(TextView text) {
    std::string utf8;
    for (const char byte : text) utf8 += ToUtf8(PictureOf(byte));
    return utf8;
}

Screenshot::Screenshot(const ConsoleState& console)
    : mode_(console.mode),
      cells_(console.cells),
      cursor_(console.cursor),
      shape_(console.cursorShape),
      labels_(console.labels.begin(), console.labels.begin() + console.labelCount) {
    // In cell mode pixels_ stays empty, so Pixel() throws there through at().
    if (mode_ == VideoMode::Cells) return;
    for (const auto& row : console.pixels) pixels_.insert(pixels_.end(), row.begin(), row.end());
}

Text Screenshot::Characters(Point from, int count) const {
    Text text;
    for (int i = 0; i < count; ++i) text += At(from + Point{i, 0}).character;
    return text;
}

std::string Screenshot::Row(int row) const {
    return PicturesToUtf8(TrimRight(Characters({1, row}, kColumns)));
}

std::string Screenshot::Picture(Rect area) const {
    std::string picture;
    for (int y = area.y; y <= area.Bottom(); ++y) {
        picture += PicturesToUtf8(TrimRight(Characters({area.x, y}, area.width))) + '\n';
    }
    return picture;
}

// Compares screen bytes row by row, so a text that runs on into the next row is not found. A match
// at index 0 is column 1; an empty text matches at {1, 1}.
std::optional<Point> Screenshot::Find(std::string_view text) const {
    const Text wanted = CellsFor(text);
    for (int y = 1; y <= kRows; ++y) {
        const auto index = Characters({1, y}, kColumns).find(wanted);
        if (index != Text::npos) return Point{static_cast<int>(index) + 1, y};
    }
    return std::nullopt;
}

Point Screenshot::Locate(std::string_view text) const {
    if (const auto at = Find(text)) return *at;
    throw std::runtime_error((std::ostringstream() << "no \"" << text << "\" on" << *this).str());
}

Color Screenshot::Pixel(Point at) const {
    // The rows were stored one after another, so the stride is the width of the largest screen, in
    // a smaller mode too.
    return ForeOf(pixels_.at(at.y * kLargestScreen.width + at.x));
}

int Screenshot::LitPixels(Rect area) const {
    int count = 0;
    for (int y = area.y; y <= area.Bottom(); ++y) {
        for (int x = area.x; x <= area.Right(); ++x) count += Pixel({x, y}) != kBlack ? 1 : 0;
    }
    return count;
}

std::vector<std::string> Screenshot::Labels() const {
    std::vector<std::string> texts;
    texts.reserve(labels_.size());
    for (const GraphLabel& label : labels_) texts.push_back(PicturesToUtf8(label.View()));
    return texts;
}

std::optional<Point> Screenshot::LabelPosition(std::string_view text) const {
    for (const GraphLabel& label : labels_) {
        // The whole label must match, whereas Shows accepts a part of one.
        if (PicturesToUtf8(label.View()) == text) return label.position;
    }
    return std::nullopt;
}

std::ostream& operator<<(std::ostream& out, const Screenshot& screen) {
    out << '\n' << screen.Picture(kWholeScreen);
    for (const std::string& label : screen.Labels()) out << '[' << label << ']';
    return out;
}

}  // namespace v2k::test

namespace v2k {

// Stands in the namespace of Point, where googletest finds it by argument-dependent lookup.
void PrintTo(Point point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

}  // namespace v2k
