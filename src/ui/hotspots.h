// Clickable rectangles.
#pragma once

#include "base/geometry.h"

#include <array>
#include <cstddef>
#include <optional>

namespace brackmoor {

template <typename Action>
struct Hotspot {
    Rect area;
    Action action;
};

/// The action of the first hotspot that holds `pointer`.
template <typename Action, std::size_t Count>
constexpr std::optional<Action> find_hotspot(const std::array<Hotspot<Action>, Count>& hotspots,
                                             Point pointer) {
    for (const Hotspot<Action>& hotspot : hotspots) {
        if (hotspot.area.contains(pointer)) {
            return hotspot.action;
        }
    }
    return std::nullopt;
}

/// Buttons of one size side by side, in one row or several, numbered row by row.
struct ButtonGrid {
    Point top_left;
    Point button_size;
    int columns = 1;
    int rows = 1;

    constexpr Rect area() const {
        return rect_at(top_left, {columns * button_size.x, rows * button_size.y});
    }

    constexpr Point place_of(int button) const {
        return top_left + Point{button % columns * button_size.x, button / columns * button_size.y};
    }

    constexpr std::optional<int> button_at(Point pointer) const {
        if (!area().contains(pointer)) {
            return std::nullopt;
        }
        const Point offset = pointer - top_left;
        return offset.y / button_size.y * columns + offset.x / button_size.x;
    }
};

} // namespace brackmoor
