// Places and areas on the 320 x 200 screen, in pixels.
#pragma once

namespace brackmoor {

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    /// The first column outside the rectangle.
    constexpr int right() const { return left + width; }
    /// The first row outside the rectangle.
    constexpr int bottom() const { return top + height; }
    constexpr Point top_left() const { return {left, top}; }
    constexpr Point size() const { return {width, height}; }
    constexpr bool contains(Point point) const {
        return point.x >= left && point.x < right() && point.y >= top && point.y < bottom();
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};

constexpr Rect rect_at(Point top_left, Point size) {
    return {top_left.x, top_left.y, size.x, size.y};
}

inline constexpr Rect whole_screen{0, 0, 320, 200};

} // namespace brackmoor
