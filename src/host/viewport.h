// Where the 4:3 screen lies in a window of any shape.
#pragma once

#include "base/geometry.h"

#include <algorithm>

namespace brackmoor::host {

/// The largest 4:3 rectangle in the middle of the window; never empty.
constexpr Rect viewport_in(int window_width, int window_height) {
    const int width = std::max(std::min(window_width, window_height * 4 / 3), 1);
    const int height = std::max(std::min(window_height, window_width * 3 / 4), 1);
    return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

/// The game pixel under a point of the window. In the borders it lies off the screen.
constexpr Point game_pixel_at(Point point, Rect viewport) {
    const Point inside = point - viewport.top_left();
    return {inside.x * whole_screen.width / viewport.width,
            inside.y * whole_screen.height / viewport.height};
}

} // namespace brackmoor::host
