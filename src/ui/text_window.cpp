/*
 * Prints text with embedded layout codes into a window. `print_window_text` takes the bytes one by
 * one, sending characters to `print_window_char` and codes to `obey`, which takes any argument
 * bytes off the same text. Cursor, colours and the widths needed for stepping back live in the
 * shared `Window` record, with the cursor in screen coordinates. Drawing depends on `in_use`, but
 * the cursor is worked out regardless.
 */
#include "ui/text_window.h"

#include "ui/layout_text.h"
#include "video/display_driver.h"

#include <algorithm>

namespace brackmoor {
namespace {

constexpr int keep = -1;
constexpr int tab_width = 8;
constexpr int padded_number_length = 7;

int take_signed_word(std::string_view& text) {
    // Read in a statement of its own because the order in which arguments are evaluated is not
    // fixed. The bytes 0xFE, 0xFF give -2.
    const u8 low = take_byte(text);
    return static_cast<i16>(make_word(low, take_byte(text)));
}

// The constructor can bind `window_` to `unopened_` only because that member is declared, and so
// built, before it.
Window& opened_or(Window* opened, Window& stand_in) {
    return opened != nullptr ? *opened : stand_in;
}

} // namespace

ShortText format_decimal(u32 value, bool padded) {
    return ShortText().append_decimal(value, padded ? padded_number_length : 0);
}

TextWindow::TextWindow(Windows& windows, Rect area, WindowColours colours, Opening opening)
    : driver_(windows.driver()), font_(windows.font()),
      window_(opened_or(windows.open_window(area, colours), unopened_)) {
    if (opening == Opening::cleared) {
        clear_window();
    }
}

std::string_view TextWindow::print_window_text(std::string_view text) {
    while (const u8 byte = take_byte(text)) {
        if (is_layout_code(byte)) {
            obey(static_cast<WindowCode>(byte), text);
        } else {
            print_window_char(static_cast<char>(byte));
        }
    }
    return text;
}

std::string_view TextWindow::print_window_centred(std::string_view text) {
    const int width = measure_line(text);
    // In a window 100 wide, a text of 31 starts at 50 - 15 = 35. One wider than the window starts
    // at its left edge and wraps.
    set_window_cursor({width > window_.area.width ? 0 : window_.area.width / 2 - width / 2, keep});
    return print_window_text(text);
}

void TextWindow::print_centred_line(std::string_view text) {
    print_window_centred(text);
    print_window_newline();
}

void TextWindow::print_window_char(char character) {
    if (is_layout_code(static_cast<u8>(character))) {
        return;
    }
    window_.last_width = font_.width_of(character);
    // A character that ends exactly at the right edge still fits. With the edge at 100 and the
    // cursor at 96, a width of 5 wraps and `wrap_x` becomes 96, for `backspace_window_cursor` to
    // return to.
    if (window_.cursor.x + window_.last_width > window_.area.right()) {
        window_.wrap_x = window_.cursor.x;
        print_window_newline();
    }
    draw_glyph(character, window_.colours.fg);
    window_.cursor.x += window_.last_width;
}

void TextWindow::print_window_number(u32 value, bool padded) {
    print_window_text(format_decimal(value, padded));
}

void TextWindow::print_window_newline() {
    window_.cursor.x = window_.area.left;
    line_feed();
}

void TextWindow::print_window_newlines(int count) {
    // That many lines would scroll all the text away. Clearing does so at once, but leaves the
    // cursor at the top rather than on the last line.
    if (count * line_height > window_.area.height) {
        clear_window();
        return;
    }
    for (int i = 0; i < count; ++i) {
        print_window_newline();
    }
}

bool TextWindow::test_word_fits(std::string_view text) const {
    // Without a space the whole text counts as the word. A text that begins with a space has an
    // empty first word.
    return measure_line(text.substr(0, text.find(' '))) <= window_.area.right() - window_.cursor.x;
}

void TextWindow::set_window_cursor(Point offset) {
    const Point wanted = window_.area.top_left() + offset;
    if (offset.x >= 0) {
        // The 0 is a screen coordinate, not an offset. In a window from 40 to 140, an offset of
        // 100 gives 140, which is no longer inside, so x becomes 0.
        window_.cursor.x = wanted.x < window_.area.right() ? wanted.x : 0;
    }
    if (offset.y >= 0) {
        window_.cursor.y = wanted.y <= window_.area.bottom() - line_height ? wanted.y : 0;
    }
}

void TextWindow::set_window_text_cell(int column, int row) {
    set_window_cursor({column * font_.width_of(' '), row * line_height});
}

void TextWindow::set_window_column(int column) {
    set_window_cursor({column * font_.width_of(' '), keep});
}

void TextWindow::backspace_window_cursor() {
    Point& cursor = window_.cursor;
    // Steps back within the line if there is room, stops at the left edge on the top line, and
    // otherwise goes up to where the last wrap happened. With `wrap_x` at 136 and a last width of
    // 6, x becomes 130.
    if (cursor.x - window_.last_width >= window_.area.left) {
        cursor.x -= window_.last_width;
    } else if (cursor.y - line_height < window_.area.top) {
        cursor.x = window_.area.left;
    } else {
        cursor = {std::max(window_.area.left, window_.wrap_x - window_.last_width),
                  cursor.y - line_height};
    }
    // Only one width is remembered, so a second backspace in a row has nothing to step over.
    window_.last_width = 0;
}

void TextWindow::erase_window_char(char character) {
    window_.last_width = font_.width_of(character);
    backspace_window_cursor();
    // Drawing the same glyph in the background colour takes away its own pixels and no others.
    draw_glyph(character, window_.colours.bg);
}

void TextWindow::clear_window() {
    fill(window_.area);
    home_window_cursor();
    window_.last_width = 0;
}

void TextWindow::clear_window_line_end() {
    const Point from = window_.cursor;
    fill({from.x, from.y, window_.area.right() - from.x,
          std::min(line_height, whole_screen.bottom() - from.y)});
}

void TextWindow::set_window_height_bit() {
    if (window_.area.bottom() < whole_screen.bottom()) {
        // A height of 40 becomes 41, and 41 stays. A window that reaches the bottom of the screen
        // is left alone, as it has no row to grow into.
        window_.area.height |= 1;
    }
}

void TextWindow::obey(WindowCode code, std::string_view& text) {
    switch (code) {
    case WindowCode::even_height:
        return clear_window_height_bit();
    case WindowCode::odd_height:
        return set_window_height_bit();
    case WindowCode::column:
        return set_window_column(take_byte(text));
    case WindowCode::backspace:
        return backspace_window_cursor();
    case WindowCode::tab:
        return tab();
    case WindowCode::line_feed:
        return line_feed();
    case WindowCode::carriage_return:
        return set_window_cursor({0, keep});
    case WindowCode::newline:
        return print_window_newline();
    case WindowCode::clear:
        return clear_window();
    case WindowCode::foreground:
        // The remainder keeps any argument byte within the range of colours.
        window_.colours.fg = take_byte(text) % colour_count;
        return;
    case WindowCode::background:
        window_.colours.bg = take_byte(text) % colour_count;
        return;
    case WindowCode::scroll:
        return scroll();
    case WindowCode::centre:
        // The nested text stops at its own zero, and printing goes on with what follows it.
        text = print_window_centred(text);
        return;
    case WindowCode::home:
        window_.last_width = 0;
        return home_window_cursor();
    case WindowCode::text_cell: {
        // The column comes first in the text, so it must be taken before the row.
        const u8 column = take_byte(text);
        return set_window_text_cell(column, take_byte(text));
    }
    case WindowCode::position: {
        const int x = take_signed_word(text);
        return set_window_cursor({x, take_signed_word(text)});
    }
    default:
        // Other codes are skipped without taking an argument.
        return;
    }
}

void TextWindow::tab() {
    // Tab stops are multiples of 8 on the screen, not in the window: 13 goes to 16, and 16 to 24.
    const int x = (window_.cursor.x + tab_width) / tab_width * tab_width;
    if (x < window_.area.right()) {
        window_.cursor.x = x;
    } else {
        print_window_newline();
    }
}

void TextWindow::line_feed() {
    window_.cursor.y += line_height;
    // Scrolls as soon as less than a full line is left, so that the next line is not cut off.
    if (window_.area.bottom() - window_.cursor.y < line_height) {
        scroll();
    }
}

void TextWindow::scroll() {
    if (window_.in_use) {
        driver_.scroll_window(window_.area, line_height, window_.colours.bg);
    }
    // The cursor moves up with the text, which after a line feed puts it back on the line it came
    // from.
    const int y = window_.cursor.y - line_height;
    window_.cursor.y = y < 0 ? window_.area.top : y;
}

void TextWindow::fill(Rect area) {
    // `clear_window_line_end` asks for no width, or a negative one, when the cursor is at or
    // beyond the right edge.
    if (window_.in_use && area.width > 0) {
        driver_.fill_window(area, window_.colours.bg);
    }
}

void TextWindow::draw_glyph(char character, Colour ink) {
    if (window_.in_use) {
        driver_.draw_prop_glyph(character, window_.cursor, ink);
    }
}

/// Every code counts as having one argument byte.
int TextWindow::measure_line(std::string_view text) const {
    int width = 0;
    // Works on its own copy of the view, so the caller can still print the text from its start.
    while (const u8 byte = take_byte(text)) {
        if (is_layout_code(byte)) {
            take_byte(text);
        } else {
            width += font_.width_of(static_cast<char>(byte));
        }
    }
    return width;
}

} // namespace brackmoor
