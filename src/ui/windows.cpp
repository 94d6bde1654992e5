/*
 * Hands out window records from a fixed table, where a false `in_use` marks a free one. Opening
 * overwrites the whole record, so no wrap or glyph state survives from its last use.
 */
#include "ui/windows.h"

#include "ui/grid_printer.h"

#include <algorithm>

namespace brackmoor {
namespace {

constexpr int narrowest_window = 8;

// A corner off the screen goes to 0, not to the nearest edge. The screen's edge beats the least
// width: on 320 pixels, a window at 316 gets 4.
Rect trimmed_to_screen(Rect area) {
    if (area.left < 0 || area.left >= whole_screen.width) {
        area.left = 0;
    }
    if (area.top < 0 || area.top >= whole_screen.height) {
        area.top = 0;
    }
    area.width = std::min(std::max(area.width, narrowest_window), whole_screen.width - area.left);
    area.height = std::min(area.height, whole_screen.height - area.top);
    return area;
}

} // namespace

Window* Windows::open_window(Rect area, WindowColours colours) {
    auto* const window = std::ranges::find(table_, false, &Window::in_use);
    if (window == table_.end()) {
        grid_.print_plain_at(0, 0, "Error! All windows are already open!");
        return nullptr;
    }
    area = trimmed_to_screen(area);
    *window = {.in_use = true, .area = area, .colours = colours, .cursor = area.top_left()};
    return window;
}

int Windows::open_window_count() const {
    return static_cast<int>(std::ranges::count(table_, true, &Window::in_use));
}

} // namespace brackmoor
