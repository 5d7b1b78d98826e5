// Points and rectangles, in cells (counted from 1) or in pixels (counted from 0).
#pragma once

namespace v2k {

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr Point TopLeft() const { return {x, y}; }
    /// The last column and row inside.
    constexpr int Right() const { return x + width - 1; }
    constexpr int Bottom() const { return y + height - 1; }
    constexpr bool Contains(Point p) const {
        return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Bottom();
    }
    constexpr Rect Grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    constexpr Rect MovedTo(Point p) const { return {p.x, p.y, width, height}; }

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// Row by row, from the top left.
template <typename Visit>
void ForEachPoint(Rect area, Visit visit) {
    for (int y = area.y; y <= area.Bottom(); ++y) {
        for (int x = area.x; x <= area.Right(); ++x) visit(Point{x, y});
    }
}

}  // namespace v2k
