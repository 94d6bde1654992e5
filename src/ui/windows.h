// The four records behind the text windows. Screens use them through `TextWindow`.
#pragma once

#include "base/geometry.h"
#include "video/images.h"

#include <array>

namespace brackmoor {

class DisplayDriver;
class GridPrinter;
class PropFont;

struct WindowColours {
    Colour fg = 0;
    Colour bg = 0;
};

struct Window {
    bool in_use = false;
    Rect area;
    WindowColours colours;
    Point cursor;       ///< top-left of the next glyph, in screen pixels
    int last_width = 0; ///< of the glyph drawn last, for backspace
    int wrap_x = 0;     ///< where the last automatic line break happened
};

class Windows {
public:
    using Table = std::array<Window, 4>;

    Windows(DisplayDriver& driver, const PropFont& font, GridPrinter& grid)
        : driver_(driver), font_(font), grid_(grid) {}

    DisplayDriver& driver() const { return driver_; }
    const PropFont& font() const { return font_; }

    /// Takes the first free record, with `area` trimmed to the screen. When all four are open it
    /// says so on the screen and returns null.
    Window* open_window(Rect area, WindowColours colours);
    int open_window_count() const;

    // The game has no use for these at present.
    Table& window_table() { return table_; }
    void close_all_windows() { table_ = {}; }

private:
    DisplayDriver& driver_;
    const PropFont& font_;
    GridPrinter& grid_;
    Table table_;
};

} // namespace brackmoor
