// What a console shows at one moment, in a form that tests compare and print. Texts are UTF-8.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/console_state.h"

namespace v2k::test {

/// As the text looks on the screen: see PictureOf.
std::string PicturesToUtf8(TextView text);

class Screenshot {
public:
    explicit Screenshot(const ConsoleState& console);

    VideoMode Mode() const { return mode_; }
    Cell At(Point at) const { return cells_.at(at.y - 1).at(at.x - 1); }
    Attribute ColorsAt(Point at) const { return At(at).attribute; }
    /// The colours of the first cell of this text.
    Attribute ColorsOf(std::string_view text) const { return ColorsAt(Locate(text)); }
    /// Without trailing blanks.
    std::string Row(int row) const;
    /// The rows of an area, each ended by a line feed, to compare with a raw string.
    std::string Picture(Rect area) const;
    /// The first cell of the first place where the cells show this text.
    std::optional<Point> Find(std::string_view text) const;
    /// Find, which throws when the text is not there.
    Point Locate(std::string_view text) const;

    Point Cursor() const { return cursor_; }
    CursorShape Shape() const { return shape_; }

    Color Pixel(Point at) const;
    int LitPixels(Rect area) const;
    /// The texts drawn on a graph.
    std::vector<std::string> Labels() const;
    std::optional<Point> LabelPosition(std::string_view text) const;

    /// The same cells, colours included.
    friend bool operator==(const Screenshot& a, const Screenshot& b) {
        return a.cells_ == b.cells_;
    }
    friend std::ostream& operator<<(std::ostream& out, const Screenshot& screen);

private:
    Text Characters(Point from, int count) const;

    VideoMode mode_;
    decltype(ConsoleState::cells) cells_;
    Point cursor_;
    CursorShape shape_;
    std::vector<GraphLabel> labels_;
    std::vector<std::uint8_t> pixels_;
};

/// The text stands in the cells, or in a label of a graph.
MATCHER_P(Shows, text, "") {
    const auto inLabel = testing::Contains(testing::HasSubstr(text));
    return arg.Find(text).has_value() || testing::Value(arg.Labels(), inLabel);
}

}  // namespace v2k::test

namespace v2k {

void PrintTo(Point point, std::ostream* out);

}  // namespace v2k
