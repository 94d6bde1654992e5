/*
 * Cuts a sheet of glyphs of varying width into images, measures texts with them and encodes them
 * for the game. The constructor reads and checks the sheet once; measuring and encoding then work
 * from the stored glyphs, which keep the sheet's order from first_glyph on.
 */
#include "datac/text/proportional_font.h"

#include "video/fixed_font.h"
#include "video/prop_font.h"

namespace brackmoor::datac {
namespace {

constexpr int cell_width = 12;
constexpr int line_height = PropFont::height;
constexpr int cells_across = 8;
/// The sheet's third colour, after paper and ink: the part of a cell that its glyph leaves over.
constexpr u8 unused = 2;
/// The screens count their columns in spaces.
constexpr int space_width = 4;

Image read_glyph(const Xpm& sheet, int index) {
    const Rect area{index % cells_across * cell_width, index / cells_across * line_height,
                    cell_width, line_height};
    const Image cell = sheet.image.cropped(area);
    int width = 0;
    // The top row alone gives the width; the loops below then hold each pixel of the cell to it.
    // They also refuse a width of 0.
    while (width < cell_width && cell.at(width, 0) != unused) {
        ++width;
    }
    for (int y = 0; y < line_height; ++y) {
        for (int x = 0; x < cell_width; ++x) {
            if (width == 0 || (cell.at(x, y) == unused) != (x >= width)) {
                sheet.rows[area.top + y].fail(std::string("the paper of '") +
                                              static_cast<char>(first_glyph + index) +
                                              "' must be a rectangle at the left of its cell");
            }
        }
    }
    return cell.cropped({0, 0, width, line_height});
}

} // namespace

ProportionalFont::ProportionalFont(const SourceText& sheet) {
    const Xpm xpm = read_xpm(sheet, {cells_across * cell_width,
                                     glyph_count / cells_across * line_height, first_colours(3)});
    for (int index = 0; index < glyph_count; ++index) {
        glyphs_.push_back(read_glyph(xpm, index));
    }
    // Needs the glyphs to be in place, so it follows the loop.
    if (width_of(" ") != space_width) {
        xpm.rows[0].fail("the space must be " + std::to_string(space_width) + " pixels wide");
    }
}

ProportionalFont::ProportionalFont(const Sources& sources)
    : ProportionalFont(sources.text("fonts/proportional.xpm")) {}

int ProportionalFont::width_of(std::string_view text) const {
    int width = 0;
    for (const char character : text) {
        // A character without a glyph makes at() throw.
        width += glyphs_.at(character - first_glyph).width();
    }
    return width;
}

void ProportionalFont::check_fits(const SourceLine& line, std::string_view text, int pixels) const {
    if (width_of(text) > pixels) {
        line.fail("the text is " + std::to_string(width_of(text)) +
                  " pixels wide, but has room for " + std::to_string(pixels));
    }
}

Data ProportionalFont::encode() const {
    constexpr int table_size = glyph_count * PropFont::entry_size;
    Data table;
    Data columns;
    for (const Image& glyph : glyphs_) {
        append_word(table, glyph.width());
        // The data of a glyph begins behind the whole table and the columns gathered so far, so
        // its offset has to be worked out before its own columns are appended.
        append_word(table, PropFont::offset_bias + table_size + static_cast<int>(columns.size()));
        // A glyph 10 pixels wide gives two strips, at 0 and 8. The second is made by pasting the
        // glyph 8 pixels further left, which brings its last two columns to the front.
        for (int left = 0; left < glyph.width(); left += 8) {
            Image column(8, line_height);
            column.paste(glyph, {-left, 0});
            append(columns, encode_one_bit(column));
        }
    }
    append(table, columns);
    return table;
}

} // namespace brackmoor::datac
