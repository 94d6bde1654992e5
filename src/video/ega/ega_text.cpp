// The EGA/VGA driver's windows and characters.

#include "video/common/bit_rows.h"
#include "video/ega/ega_driver.h"
#include "video/fixed_font.h"

namespace brackmoor {

namespace {

/// A bit for each pixel of a grid cell.
using CellBits = std::array<u8, grid_cell_size>;

// `strip.first` counts bytes, while `screen_address` takes pixels and divides by 8, hence the
// multiplication.
pc::PlanarBlock strip_block(ByteStrip strip, int top, int lines) {
    return {screen_address({strip.first * 8, top}), strip.count, lines};
}

/// The glyph one pixel right and one line down, as far as that stays inside the cell.
CellBits shadow_of(Bytes glyph) {
    CellBits shadow{};
    for (int line = 1; line < grid_cell_size; ++line) {
        // The shift drops the rightmost pixel, and the glyph's last line is never read. A first
        // line of 0x81 becomes 0x40 on the second line, and the shadow's own first line stays
        // empty.
        shadow[line] = glyph[line - 1] >> 1;
    }
    return shadow;
}

} // namespace

void EgaDriver::fill_window(Rect area, Colour background) {
    for (const ByteStrip strip : window_byte_span(area, 1)) {
        screen_.paint(strip_block(strip, area.top, area.height), background, strip.mask);
    }
}

// The source is as tall as the area, so its last `distance` lines come from below the area. With a
// height of 24 and a distance of 8, the bottom 8 lines are filled from the 8 lines beneath.
void EgaDriver::pull_up(Rect area, int distance) {
    for (const ByteStrip strip : window_byte_span(area, 1)) {
        const pc::PlanarBlock to = strip_block(strip, area.top, area.height);
        const pc::PlanarBlock from = strip_block(strip, area.top + distance, area.height);
        // Writing from the latches moves four planes at once but takes no notice of the bit mask,
        // so it suits whole bytes. Partly covered bytes go plane by plane through `copy_edge`,
        // which does not look at the width and would write a column even for an empty strip.
        if (strip.mask == 0xFF) {
            screen_.copy_by_latches(to, from);
        } else if (strip.count != 0) {
            screen_.copy_edge(to, from, strip.mask);
        }
    }
}

// Each byte is one line of eight pixels and serves as the bit mask, so clear bits leave the screen
// as it was. `at.x` should be a multiple of 8, as the address drops the remainder.
void EgaDriver::paint_stencil(Bytes lines, Point at, Colour ink) {
    for (const u8 pixels : lines) {
        screen_.paint({screen_address(at)}, ink, pixels);
        ++at.y;
    }
}

void EgaDriver::plot_char(char character, Point at, const GridPen& pen) {
    const DataFile font = is_narrow(pen.style) ? DataFile::narrow_font : DataFile::font8;
    const Bytes glyph = cell_glyph(font, character, at);
    // This comes before any drawing, so without a glyph the cell keeps its old contents,
    // background included.
    if (glyph.empty()) {
        return;
    }
    const Rect cell{at.x, at.y, grid_cell_size, grid_cell_size};
    switch (pen.style) {
    case TextStyle::plain:
        screen_.write_in_colour(screen_block(cell), {glyph, 1}, colours::white);
        break;
    case TextStyle::opaque:
        screen_.write_in_colour(screen_block(cell), {glyph, 1}, pen.fg);
        break;
    case TextStyle::transparent:
        paint_stencil(glyph, at, pen.fg);
        break;
    case TextStyle::two_colour:
        fill_window(cell, pen.bg);
        paint_stencil(glyph, at, pen.fg);
        break;
    case TextStyle::shadow:
        // The shadow goes first so that the glyph covers it where the two overlap.
        paint_stencil(shadow_of(glyph), at, colours::black);
        paint_stencil(glyph, at, pen.fg);
        break;
    case TextStyle::narrow:
    case TextStyle::narrow_two_colour:
        plot_char_narrow(glyph, at, pen);
        break;
    }
}

/// The narrow font keeps its glyphs in the left half of a byte, and there a 0 is ink.
void EgaDriver::plot_char_narrow(Bytes glyph, Point at, const GridPen& pen) {
    constexpr int half_width = grid_cell_size / 2;
    const int shift = pen.right_half ? half_width : 0;
    if (pen.style == TextStyle::narrow_two_colour) {
        // Just the character's own half is filled, because the other half of the cell may hold a
        // neighbour.
        fill_window({at.x + shift, at.y, half_width, grid_cell_size}, pen.bg);
    }
    CellBits ink{};
    for (int line = 0; line < grid_cell_size; ++line) {
        // Inverting makes ink 1, and the mask removes the unused right half, which would otherwise
        // spill into the neighbour. A line of 0x9F gives 0x60, or 0x06 in the right half of the
        // cell.
        ink[line] = static_cast<u8>((inverted(glyph[line]) & 0xF0) >> shift);
    }
    paint_stencil(ink, at, pen.fg);
}

void EgaDriver::draw_colour_glyph(char character, Point at) {
    // A glyph holds 8 bytes for each of four planes, 32 in all, so 'A', at index 33, starts at
    // byte 1056.
    const Bytes glyph = fixed_glyph(files().area(DataFile::colour_font), character,
                                    pc::plane_count * grid_cell_size);
    if (!glyph.empty()) {
        draw_opaque({glyph, grid_cell_size, grid_cell_size}, at);
    }
}

void EgaDriver::draw_colour_string(std::string_view text, Point at) {
    for (const char character : text) {
        draw_colour_glyph(character, at);
        // The position moves on even when the font lacks the character, which leaves a gap one
        // cell wide.
        at.x += grid_cell_size;
    }
}

void EgaDriver::draw_hex_byte(u8 value, Point at) {
    const std::array digits{hex_digits[value / 16], hex_digits[value % 16]};
    draw_colour_string({digits.data(), digits.size()}, at);
}

void EgaDriver::draw_hex_word(u16 value, Point at) {
    draw_hex_byte(high_byte(value), at);
    draw_hex_byte(low_byte(value), at + Point{2 * grid_cell_size, 0});
}

void EgaDriver::draw_two_digits(int value, Point at) {
    // Packs the decimal digits into the two halves of a byte, so that they print as hex: 47
    // becomes 0x47. The value must be 0-99, as 100 would show as "A0".
    draw_hex_byte(static_cast<u8>(value / 10 * 16 + value % 10), at);
}

} // namespace brackmoor
