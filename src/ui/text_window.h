// A rectangle of proportional text, open for as long as the object lives. Text breaks at the right
// edge and scrolls at the bottom; closing the window leaves its text on the screen.
#pragma once

#include "files/language_file.h"
#include "ui/windows.h"
#include "video/prop_font.h"
#include "world/names.h"

#include <string_view>

namespace brackmoor {

/// The layout codes that a window text may hold.
enum class WindowCode : u8 {
    end = 0x00,
    even_height,
    odd_height,
    column = 0x07, ///< column, in widths of the space
    backspace,
    tab,
    line_feed,
    carriage_return = 0x0D,
    newline = language_layout::newline_code,
    clear,
    foreground, ///< colour
    background, ///< colour
    scroll,
    centre = language_layout::centre_code, ///< a text with an ending zero of its own
    home,
    text_cell = 0x16, ///< column, row
    position,         ///< x and y as signed words; a negative one stays as it is
};

enum class Opening : u8 { cleared, over_the_screen };

/// A padded number is right-aligned in seven characters.
ShortText format_decimal(u32 value, bool padded = false);

class TextWindow {
public:
    static constexpr int line_height = PropFont::height;

    /// A fifth window cannot open; printing to it does nothing.
    TextWindow(Windows& windows, Rect area, WindowColours colours,
               Opening opening = Opening::cleared);
    ~TextWindow() { window_.in_use = false; }
    TextWindow(const TextWindow&) = delete;
    TextWindow& operator=(const TextWindow&) = delete;

    const Window& record() const { return window_; }

    // Printing

    /// Prints up to the text's end or its ending zero, obeying its codes. Returns what follows.
    std::string_view print_window_text(std::string_view text);
    std::string_view print_window_centred(std::string_view text);
    /// Prints `text` centred and goes on to the next line.
    void print_centred_line(std::string_view text);
    /// Ignores layout codes.
    void print_window_char(char character);
    void print_window_newline();
    void print_window_newlines(int count);
    /// Whether the word that `text` begins with fits on the rest of the line.
    bool test_word_fits(std::string_view text) const;

    // The cursor. One that is sent outside the window goes to the screen's edge.

    /// Relative to the window; a negative coordinate stays as it is.
    void set_window_cursor(Point offset);
    void set_window_text_cell(int column, int row);
    void set_window_column(int column);
    void home_window_cursor() { window_.cursor = window_.area.top_left(); }
    void backspace_window_cursor();
    /// Takes back `character`, which must be the last one printed.
    void erase_window_char(char character);

    // Colours and clearing

    void set_window_colours(WindowColours colours) { window_.colours = colours; }
    void clear_window();
    void clear_window_line_end();
    void clear_window_height_bit() { window_.area.height &= ~1; }
    void set_window_height_bit();

    // The game has no use for these at present.
    void print_window_number(u32 value, bool padded = false);
    void swap_window_colours() { window_.colours = {window_.colours.bg, window_.colours.fg}; }

private:
    void obey(WindowCode code, std::string_view& text);
    void tab();
    void line_feed();
    void scroll();
    void fill(Rect area);
    void draw_glyph(char character, Colour ink);
    int measure_line(std::string_view text) const;

    DisplayDriver& driver_;
    const PropFont& font_;
    Window unopened_;
    Window& window_;
};

} // namespace brackmoor
