// Fixed-pitch text on a grid of 40 x 25 cells: the status line, the clock and the fault boxes.
#pragma once

#include "video/display_driver.h"
#include "video/fixed_font.h"

#include <string_view>

namespace brackmoor {

/// The top left pixel of a cell.
constexpr Point grid_cell(int column, int row) {
    return {column * grid_cell_size, row * grid_cell_size};
}

/// The layout codes that a grid text may hold.
enum class GridCode : u8 {
    end = 0x00,
    position = 0x02, ///< column, row
    foreground,      ///< colour
    background,      ///< colour
    transparent_style,
    opaque_style,
    plain_style,
    left_margin = 0x09, ///< column
    line_feed,
    top_row,      ///< row
    right_margin, ///< column
    carriage_return,
    reserved, ///< one byte, which is skipped
    newline,
    two_colour_style,
    shadow_style,
    narrow_style,
    narrow_two_colour_style,
    centre, ///< a text with an ending zero of its own
};

struct GridTextState {
    u8 column = 0;
    u8 row = 0;
    u8 left_margin = 0;
    u8 right_margin = grid_columns - 1;
    u8 top_row = 0;
    GridPen pen{.bg = colours::cream};

    friend constexpr bool operator==(const GridTextState&, const GridTextState&) = default;
};

class GridPrinter {
public:
    explicit GridPrinter(DisplayDriver& driver) : driver_(driver) {}

    GridTextState& grid_text_state() { return state_; }

    void reset_grid_printer();
    void set_grid_plain_style() { state_.pen.style = TextStyle::plain; }
    void set_grid_cursor(int column, int row);

    /// Prints up to the text's end or its ending zero, obeying its codes. Returns what follows.
    std::string_view print_grid_text(std::string_view text);
    /// Prints `text` in the plain style from the given cell.
    void print_plain_at(int column, int row, std::string_view text);
    void print_grid_char(char character);
    void print_grid_repeat(char character, int count);
    void print_grid_hex(u16 value);
    void print_two_digits(int value);
    /// Prints every byte as a character, up to and including the first `last`. The game has no use
    /// for it at present.
    void print_grid_through(std::string_view text, char last);

private:
    void obey(GridCode code, std::string_view& text);
    void print_centred(std::string_view& text);
    void next_row(int row_after_last);
    Point calc_grid_cursor_address() const;

    DisplayDriver& driver_;
    GridTextState state_;
};

} // namespace brackmoor
