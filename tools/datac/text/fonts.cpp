// The four fonts. All three builds load the same ones.

#include "datac/text/proportional_font.h"
#include "datac/topics.h"
#include "video/fixed_font.h"

namespace brackmoor::datac {
namespace {

constexpr u8 paper = 0;
constexpr u8 ink = 1;

/// The sheets of the fixed-pitch fonts are eight grid cells wide.
std::vector<Image> read_glyphs(const Sources& sources, std::string_view name, int glyph_width) {
    constexpr int sheet_width = 8 * grid_cell_size;
    const int sheet_height = glyph_count / (sheet_width / glyph_width) * grid_cell_size;
    return sources.image(name, {sheet_width, sheet_height, first_colours(2)})
        .cells(glyph_width, grid_cell_size);
}

/// The left half of a cell, inverted, so that the driver can use it as a mask.
Data encode_narrow_glyph(const Image& glyph) {
    Image cell(grid_cell_size, grid_cell_size, paper);
    cell.paste(glyph, {0, 0});
    return encode_one_bit(cell.recoloured(std::array{ink, paper}));
}

/// The diagnostic boxes' glyphs carry their own colours: white with a black shadow, on blue.
Data encode_colour_glyph(const Image& glyph) {
    Image cell(grid_cell_size, grid_cell_size, colours::blue);
    cell.overlay(glyph.recoloured(ink, colours::charcoal), {1, 1});
    cell.overlay(glyph, {0, 0});
    return encode_plane_sequential(cell);
}

void add_font(Output& output, const std::string& name, const Data& data) {
    output.add("graphics/" + name, data);
    output.add("cgagraph/" + name, data);
}

} // namespace

void compile_fonts(const Sources& sources, Output& output) {
    constexpr int colour_glyph_count = 'Z' - first_glyph + 1;
    const std::vector<Image> grid = read_glyphs(sources, "fonts/grid.xpm", grid_cell_size);
    const std::vector<Image> narrow = read_glyphs(sources, "fonts/narrow.xpm", grid_cell_size / 2);
    add_font(output, "font2.dat", encode_each(grid, encode_one_bit));
    add_font(output, "64column.inv", encode_each(narrow, encode_narrow_glyph));
    add_font(output, "digichar.ega",
             encode_each(std::span(grid).first(colour_glyph_count), encode_colour_glyph));

    // Even if every glyph filled its cell there would be room to spare.
    Data proportional = ProportionalFont(sources).encode();
    proportional.resize(byte_count_of("graphics/helv16.fnt"));
    add_font(output, "helv16.fnt", proportional);
}

} // namespace brackmoor::datac
