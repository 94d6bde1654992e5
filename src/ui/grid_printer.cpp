/*
 * Prints text cell by cell on the grid, obeying the layout codes mixed into it. `print_grid_text`
 * takes bytes off the text and sends each either to `print_grid_char` or to `obey`, which takes
 * the code's arguments off the same text. Cursor, margins and pen live in `state_` and carry over
 * from one call to the next. Nothing scrolls: past the last row the cursor goes back to a row
 * further up.
 */
#include "ui/grid_printer.h"

#include "ui/layout_text.h"

#include <algorithm>
#include <array>
#include <optional>

namespace brackmoor {
namespace {

// Caps only the length used for centring; a longer text is still printed in full.
constexpr std::size_t longest_centred_text = 128;

/// A code's argument. The printer's state goes into saved games, which are refused if it lies off
/// the grid, so no text may put it there.
u8 take_below(int count, std::string_view& text) {
    // Wraps rather than clamps: column 45 on a grid of 40 becomes 5.
    return static_cast<u8>(take_byte(text) % count);
}

std::optional<TextStyle> style_chosen_by(GridCode code) {
    // In the order of `TextStyle`.
    constexpr std::array style_codes{
        GridCode::plain_style,
        GridCode::opaque_style,
        GridCode::transparent_style,
        GridCode::two_colour_style,
        GridCode::shadow_style,
        GridCode::narrow_style,
        GridCode::narrow_two_colour_style,
    };
    const auto* const found = std::ranges::find(style_codes, code);
    if (found == style_codes.end()) {
        return std::nullopt;
    }
    return static_cast<TextStyle>(found - style_codes.begin());
}

} // namespace

void GridPrinter::reset_grid_printer() {
    GridTextState fresh;
    // The top row and the half-cell position outlive a reset; all else returns to its default.
    fresh.top_row = state_.top_row;
    fresh.pen.right_half = state_.pen.right_half;
    state_ = fresh;
}

// Values are not wrapped here, so callers must stay on the grid. Narrow text always starts in the
// left half of the new cell.
void GridPrinter::set_grid_cursor(int column, int row) {
    state_.column = static_cast<u8>(column);
    state_.row = static_cast<u8>(row);
    state_.pen.right_half = false;
}

// The ending zero is consumed too, so the returned view starts just after it.
std::string_view GridPrinter::print_grid_text(std::string_view text) {
    while (const u8 byte = take_byte(text)) {
        if (is_layout_code(byte)) {
            obey(static_cast<GridCode>(byte), text);
        } else {
            print_grid_char(static_cast<char>(byte));
        }
    }
    return text;
}

// The plain style and the moved cursor remain in force afterwards.
void GridPrinter::print_plain_at(int column, int row, std::string_view text) {
    set_grid_plain_style();
    set_grid_cursor(column, row);
    print_grid_text(text);
}

void GridPrinter::print_grid_char(char character) {
    driver_.plot_char(character, calc_grid_cursor_address(), state_.pen);
    // Two narrow characters share a cell, so the column advances only after the right half.
    if (is_narrow(state_.pen.style)) {
        state_.pen.right_half = !state_.pen.right_half;
        if (state_.pen.right_half) {
            return;
        }
    }
    if (++state_.column >= grid_columns) {
        // A full line wraps to column 0, not to the left margin, and from the last row to row 0,
        // not to `top_row`.
        state_.column = 0;
        next_row(0);
    }
}

void GridPrinter::print_grid_repeat(char character, int count) {
    for (int i = 0; i < count; ++i) {
        print_grid_char(character);
    }
}

// Always four digits, leading zeros included: 0x002F prints 0, 0, 2, F.
void GridPrinter::print_grid_hex(u16 value) {
    for (const int shift : {12, 8, 4, 0}) {
        print_grid_char(hex_digits[value >> shift & 0xF]);
    }
}

// Needs a value from 0 to 99; 7 prints as 07.
void GridPrinter::print_two_digits(int value) {
    print_grid_char(static_cast<char>('0' + value / 10));
    print_grid_char(static_cast<char>('0' + value % 10));
}

void GridPrinter::print_grid_through(std::string_view text, char last) {
    for (const char character : text) {
        print_grid_char(character);
        if (character == last) {
            return;
        }
    }
}

void GridPrinter::obey(GridCode code, std::string_view& text) {
    switch (code) {
    case GridCode::position: {
        // Taken in a statement of its own because C++ does not fix the order in which arguments
        // are evaluated, and the column byte comes first.
        const u8 column = take_below(grid_columns, text);
        set_grid_cursor(column, take_below(grid_rows, text));
        break;
    }
    case GridCode::foreground:
        state_.pen.fg = take_below(colour_count, text);
        break;
    case GridCode::background:
        state_.pen.bg = take_below(colour_count, text);
        break;
    case GridCode::left_margin:
        state_.left_margin = take_below(grid_columns, text);
        break;
    case GridCode::right_margin:
        state_.right_margin = take_below(grid_columns, text);
        break;
    case GridCode::top_row:
        state_.top_row = take_below(grid_rows, text);
        break;
    case GridCode::reserved:
        take_byte(text);
        break;
    case GridCode::line_feed:
        next_row(0);
        break;
    case GridCode::carriage_return:
        state_.column = 0;
        break;
    // The centred text ends at its own zero, and the line then ends as for `newline`.
    case GridCode::centre:
        print_centred(text);
        [[fallthrough]];
    case GridCode::newline:
        state_.column = state_.left_margin;
        next_row(state_.top_row);
        break;
    // Style codes land here, as does any code without a meaning, which leaves the style as it was.
    default:
        state_.pen.style = style_chosen_by(code).value_or(state_.pen.style);
        break;
    }
}

void GridPrinter::print_centred(std::string_view& text) {
    // Counts every byte before the zero, layout codes included.
    const int length = static_cast<int>(std::min(up_to_zero(text).size(), longest_centred_text));
    const int span = state_.right_margin - state_.left_margin + 1;
    // With margins 0 and 39 the span is 40, so 10 bytes start at 0 + 20 - 5 = 15. A text of 60
    // would give -10 and starts at 0.
    state_.column = static_cast<u8>(std::max(0, state_.left_margin + span / 2 - length / 2));
    // Moves the caller's view past the inner zero, so the outer loop goes on with what follows.
    text = print_grid_text(text);
}

void GridPrinter::next_row(int row_after_last) {
    state_.row = static_cast<u8>(state_.row + 1 < grid_rows ? state_.row + 1 : row_after_last);
}

Point GridPrinter::calc_grid_cursor_address() const {
    return grid_cell(state_.column, state_.row);
}

} // namespace brackmoor
