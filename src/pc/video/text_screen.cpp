/*
 * Keeps the characters in one string, row after row, and paints them into a buffer of colour
 * numbers when a frame is asked for. Writing changes only the string and the cursor and marks the
 * picture stale. `reset` has to come before the first character, since until then there are no
 * cells to hold it.
 */
#include "pc/video/text_screen.h"

#include "pc/video/pixel_tables.h"
#include "pc/video/rgbi.h"
#include "pc/video/text_font.h"

#include <algorithm>

namespace brackmoor::pc {

void TextScreen::reset(int rows, int cell_height) {
    rows_ = rows;
    cell_height_ = cell_height;
    cells_.assign(rows * columns, ' ');
    cursor_ = {};
    pixels_.resize(pixel_width * pixel_height());
    written_ = true;
}

void TextScreen::write_teletype(char character) {
    written_ = true;
    if (character == '\r') {
        cursor_.x = 0;
    } else if (character == '\n') {
        line_feed();
    } else if (character == '\b') {
        cursor_.x = std::max(cursor_.x - 1, 0);
    } else if (static_cast<u8>(character) >= ' ') {
        // Characters from 0x80 up land here too, because the cast keeps a signed char from making
        // them negative.
        cells_[cursor_.y * columns + cursor_.x] = character;
        // Filling the last column wraps at once, so a character in the bottom right corner scrolls
        // the screen straight away.
        if (++cursor_.x == columns) {
            cursor_.x = 0;
            line_feed();
        }
    }
}

std::string_view TextScreen::row(int index) const {
    const std::string_view text = std::string_view{cells_}.substr(index * columns, columns);
    // On a blank row the search gives npos, and adding 1 wraps it to 0, which leaves an empty
    // view.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

Bytes TextScreen::pixels(CursorShape cursor_shape) {
    if (written_ || cursor_shape != shown_shape_) {
        draw_characters();
        draw_cursor(cursor_shape);
        shown_shape_ = cursor_shape;
        written_ = false;
    }
    return pixels_;
}

void TextScreen::line_feed() {
    if (cursor_.y + 1 < rows_) {
        ++cursor_.y;
    } else {
        // The top row goes and a blank one joins the end, so the length stays the same and the
        // cursor remains on the last row.
        cells_.erase(0, columns).append(columns, ' ');
    }
}

void TextScreen::draw_cell_line(Point cell, int line, u8 bits) {
    const int start = (cell.y * cell_height_ + line) * pixel_width + cell.x * 8;
    std::ranges::transform(pixels_of_byte<1>[bits], pixels_.begin() + start,
                           [](u8 ink) { return number_of(ink != 0 ? Rgbi::grey : Rgbi::black); });
}

void TextScreen::draw_characters() {
    for (int y = 0; y < rows_; ++y) {
        for (int x = 0; x < columns; ++x) {
            const char character = cells_[y * columns + x];
            for (int line = 0; line < cell_height_; ++line) {
                draw_cell_line({x, y}, line, text_font_line(character, line, cell_height_));
            }
        }
    }
}

void TextScreen::draw_cursor(CursorShape shape) {
    constexpr int last_line = 7;
    const int end = shape.end < shape.start ? last_line : std::min<int>(shape.end, last_line);
    for (int line = shape.start; line <= end; ++line) {
        draw_cell_line(cursor_, cell_height_ - 1 - last_line + line, 0xFF);
    }
}

} // namespace brackmoor::pc
