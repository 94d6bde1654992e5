// The 80-column text screen that DOS prints on: grey on black, with a cursor, scrolling at the
// bottom.
#pragma once

#include "base/geometry.h"
#include "pc/video/crtc.h"

#include <string>
#include <string_view>
#include <vector>

namespace brackmoor::pc {

class TextScreen {
public:
    static constexpr int columns = 80;
    static constexpr int pixel_width = columns * 8;

    /// An empty screen with the cursor at the top left.
    void reset(int rows, int cell_height);

    /// Obeys carriage return, line feed and backspace, and shows no other control character.
    void write_teletype(char character);

    int rows() const { return rows_; }
    int pixel_height() const { return rows_ * cell_height_; }
    Point cursor() const { return cursor_; }
    /// The characters of one row, without its trailing spaces.
    std::string_view row(int index) const;

    /// A colour number for each pixel of the screen.
    Bytes pixels(CursorShape cursor_shape);

private:
    void line_feed();
    void draw_cell_line(Point cell, int line, u8 bits);
    void draw_characters();
    void draw_cursor(CursorShape shape);

    int rows_ = 0;
    int cell_height_ = 0;
    std::string cells_;
    Point cursor_;

    std::vector<u8> pixels_;
    CursorShape shown_shape_;
    bool written_ = true; ///< since `pixels_` was made
};

} // namespace brackmoor::pc
