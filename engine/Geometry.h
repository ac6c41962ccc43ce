#pragma once

namespace engine {

struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, int factor) { return {p.x * factor, p.y * factor}; }
};

struct Size {
    int w = 0;
    int h = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    constexpr int right() const { return x + w; }
    constexpr int bottom() const { return y + h; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point center() const { return {x + w / 2, y + h / 2}; }
    constexpr Size size() const { return {w, h}; }
    constexpr bool empty() const { return w <= 0 || h <= 0; }

    /// The hit test: all four edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }

    /// The rectangle of that size whose `center()` is the point.
    static constexpr Rect centeredOn(Point middle, Size size) {
        return {middle.x - size.w / 2, middle.y - size.h / 2, size.w, size.h};
    }

    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, w, h}; }
    constexpr Rect grown(int margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }

    /// What both rectangles cover; empty when they do not overlap.
    constexpr Rect intersection(Rect other) const {
        const int left = x > other.x ? x : other.x;
        const int top = y > other.y ? y : other.y;
        const int farX = right() < other.right() ? right() : other.right();
        const int farY = bottom() < other.bottom() ? bottom() : other.bottom();
        return farX > left && farY > top ? Rect{left, top, farX - left, farY - top} : Rect{left, top, 0, 0};
    }
    /// The smallest rectangle that holds both; an empty one adds nothing.
    constexpr Rect united(Rect other) const {
        if (empty() || other.empty())
            return empty() ? other : *this;
        const int left = x < other.x ? x : other.x;
        const int top = y < other.y ? y : other.y;
        const int farX = right() > other.right() ? right() : other.right();
        const int farY = bottom() > other.bottom() ? bottom() : other.bottom();
        return {left, top, farX - left, farY - top};
    }
    /// Whether the two share some area: rectangles that only touch, and empty ones, do not.
    constexpr bool overlaps(Rect other) const { return !intersection(other).empty(); }

    friend constexpr bool operator==(Rect, Rect) = default;
};

} // namespace engine
