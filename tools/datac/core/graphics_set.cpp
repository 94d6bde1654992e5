/*
 * Lets one compiling routine serve both colour depths, by choosing the sheet's name, the output
 * folder and the byte layout from the set's depth. Images are read through `sheet`, and finished
 * files go through `add` to the shared output, which checks their names and sizes.
 */
#include "datac/core/graphics_set.h"

#include <utility>

namespace brackmoor::datac {

Image GraphicsSet::sheet(std::string_view name, int width, int height) const {
    return sources_.image(
        std::string(name) + (is_cga() ? "_cga.xpm" : ".xpm"),
        {width, height, first_colours(is_cga() ? cga_colours::count : colour_count)});
}

Images GraphicsSet::cells(std::string_view name, Point cell_size, int columns, int rows) const {
    // The sheet's size follows from the cells, so they divide it exactly.
    return sheet(name, columns * cell_size.x, rows * cell_size.y).cells(cell_size.x, cell_size.y);
}

std::string GraphicsSet::name_of(std::string_view file) const {
    return (is_cga() ? "cgagraph/" : "graphics/") + std::string(file);
}

void GraphicsSet::add(std::string_view file, Data data) {
    output_.add(name_of(file), std::move(data));
}

void GraphicsSet::add_sprites(std::string_view file, std::span<const Image> images) {
    // Widths must be multiples of 16 for CGA and of 8 for sixteen colours, or the encoder throws.
    add(file, encode_each(images, is_cga() ? encode_cga_two_plane : encode_plane_sequential));
}

void GraphicsSet::add_pictures(std::string_view file, std::span<const Image> images) {
    add(file, encode_each(images, is_cga() ? encode_cga_two_plane : encode_row_planar));
}

void compile_both_sets(const Sources& sources, Output& output, void (&compile)(GraphicsSet&)) {
    // Both sets fill the same `Output`; their folders keep equal file names apart.
    for (const Depth depth : {Depth::sixteen_colours, Depth::cga}) {
        GraphicsSet set(depth, sources, output);
        compile(set);
    }
}

} // namespace brackmoor::datac
