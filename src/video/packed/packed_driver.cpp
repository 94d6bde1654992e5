/*
 * Draws for both packed-pixel adapters, with the pixel size as a template parameter. Most methods
 * take a `PackedScreen` view of the banked video memory and copy, fill or overlay bytes there.
 * Transparent images arrive as cutouts from the derived class, which knows its files' format. Map
 * cells with sprites are first composed in ordinary memory, then copied out by `draw_map_view`.
 * The status line and the background of the pointer are likewise kept in the driver, so each must
 * be saved before it is restored.
 */
#include "video/packed/packed_driver.h"

#include "pc/video/video_system.h"
#include "video/fixed_font.h"
#include "video/ticker_strip.h"

#include <algorithm>
#include <utility>

namespace brackmoor {

template <int bits_per_pixel>
PackedDriver<bits_per_pixel>::PackedDriver(pc::Machine& machine, DataFiles& files,
                                           const PackedLook& look)
    : CommonDriver(machine, files, bits_per_pixel), look_(look) {}

template <int bits_per_pixel>
PackedScreen<bits_per_pixel> PackedDriver<bits_per_pixel>::screen() {
    return Screen{video().hardware().banked.memory()};
}

// The unpacked picture is laid out like video memory, so the same area addresses both. It has to
// begin and end on whole bytes.
template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::copy_picture_rect(Rect area) {
    screen().copy_from(Screen{picture_memory()}, area);
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::clear_area(Rect area) {
    screen().fill(area, colours::black);
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::save_status_line() {
    screen().copy_out(status_line_area, status_line_copy_);
}

// The copy stays in place, so one save can serve several restores.
template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::restore_status_line() {
    screen().copy_in(status_line_area, status_line_copy_);
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::draw_opaque(const StoredImage& image, Point at) {
    screen().copy_in(image.placed_at(at), image.bytes);
}

/// As much of the cutout's top left as `area` has room for.
template <int bits_per_pixel>
template <int width>
void PackedDriver<bits_per_pixel>::draw_cutout(const Cutout<bits_per_pixel, width>& cutout,
                                               Rect area) {
    const Screen to = screen();
    for (int line = 0; line < area.height; ++line) {
        // The spans run on to the end of the cutout, but `overlay` stops at the length of the
        // screen line. That clips a narrow area on the right, while `pitch` still finds the next
        // line.
        const int start = line * cutout.pitch;
        overlay(to.line(area, line), Bytes{cutout.keep}.subspan(start),
                Bytes{cutout.data}.subspan(start));
    }
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::draw_image_32x16_masked(Image image, Point at) {
    draw_cutout(layer_cutout(image.index),
                {at.x, at.y, sets::identikit.width, sets::identikit.height});
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::draw_sprite16(Sprite sprite, Point at) {
    draw_cutout(sprite_cutout(sprite), {at.x, at.y, tile_size, tile_size});
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::draw_icon_pressed(int icon, Point at) {
    constexpr int half_a_byte = 4; // one pixel on the Tandy, two on the CGA
    draw_icon_shifted(icon, at, Screen::bytes_for(sets::icons.width), half_a_byte);
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::plot_pixel(Point at, Colour colour) {
    screen().fill({at.x, at.y, 1, 1}, colour);
}

// XOR undoes itself, so a second call at the same point takes the dot away again.
template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::xor_marker_dot(Point at) {
    screen().xor_with({at.x + look_.marker_shift, at.y, 2, 2}, look_.marker_xor);
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::compose_map_cell(int view_cell, Sprite sprite,
                                                    SpriteCover cover) {
    const int block = tiles().block(view_cell);
    Tile& slot = slots_[view_cell];
    // A claimed slot starts as a copy of the plain map block. When the claim returns false the
    // slot keeps what it holds, and this sprite goes on top of it.
    if (tiles().claim_slot(view_cell)) {
        std::ranges::copy(map_graphics().template block<tile_bytes>(block), slot.begin());
    }

    SpriteCutout cutout = sprite_cutout(sprite);
    if (cover == SpriteCover::behind_block_mask) {
        Tile in_front{};
        auto next = in_front.begin();
        for (const u8 bits : map_graphics().block_mask(block)) {
            // Each mask bit grows to the size of a pixel. On the CGA 0xF0 becomes 0xFF, 0x00,
            // which keeps the block in front for the left four pixels.
            next = std::ranges::copy(widened_bits<bits_per_pixel>[bits], next).out;
        }
        for (std::size_t index = 0; index < tile_bytes; ++index) {
            cutout.keep[index] |= in_front[index];
            // `overlay` ORs the data in, so sprite bits behind the block must be cleared as well
            // as the background kept. The cutout is a local copy, and the change ends with this
            // call.
            cutout.data[index] &= inverted(in_front[index]);
        }
    }
    overlay(slot, cutout.keep, cutout.data);
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::draw_map_view() {
    const Screen to = screen();
    const TileTable& table = tiles();
    table.for_each_cell([&](int cell, Point at) {
        // Cells with a composed slot show that, so the sprites must be composed before this call.
        // Other cells come straight from the map graphics.
        const Bytes tile =
            table.shows_slot(cell)
                ? Bytes{slots_[cell]}
                : Bytes{map_graphics().template block<tile_bytes>(table.block(cell))};
        to.copy_in({at.x, at.y, tile_size, tile_size}, tile);
    });
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::draw_pointer(Point at) {
    // Copies work on whole bytes, so the area starts at the byte boundary on the left and the
    // arrow is moved right inside it. On the CGA, with four pixels to a byte, x = 13 gives a shift
    // of 1 and an area from 12.
    const int shift = at.x % Screen::Layout::pixels_per_byte;
    const Rect area = pointer_area({at.x - shift, at.y});
    // The background is saved before the arrow covers it. There is one buffer, so
    // `restore_under_pointer` belongs between two draws, or the second would save the first arrow.
    screen().copy_out(area, under_pointer_);
    pointer_save_ = area;
    draw_cutout(pointer_cutout(shift), area);
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::restore_under_pointer() {
    // Taking the area out of `pointer_save_` makes a repeated call do nothing, so an old
    // background cannot land on newer drawing.
    if (const auto area = std::exchange(pointer_save_, std::nullopt)) {
        screen().copy_in(*area, under_pointer_);
    }
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::draw_one_bit_image(Rect area, Bytes image, Colour ink) {
    // The stencil paints just the set bits, so the area is blacked out first to remove what was
    // there.
    clear_area(area);
    screen().paint_stencil(area, image, ink);
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::ticker_draw(const TickerStrip& strip) {
    // All bits of a pixel set: 15 on the Tandy and 3, which is white, on the CGA.
    constexpr Colour highest_colour = (1 << bits_per_pixel) - 1;
    draw_one_bit_image({0, look_.ticker_top, TickerStrip::line_bytes * 8, TickerStrip::lines},
                       strip.with_rounded_ends(), highest_colour);
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::fill_window(Rect area, Colour background) {
    screen().fill(area, background);
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::pull_up(Rect area, int distance) {
    // Works from the top line down, so with a positive distance each line is read before it is
    // overwritten.
    screen().pull_up(area, distance);
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::paint_stencil(Bytes lines, Point at, Colour ink) {
    screen().paint_stencil({at.x, at.y, 8, static_cast<int>(lines.size())}, lines, ink);
}

template <int bits_per_pixel>
void PackedDriver<bits_per_pixel>::plot_char(char character, Point at, const GridPen& /*pen*/) {
    const Bytes glyph = cell_glyph(DataFile::font8, character, at);
    if (!glyph.empty()) {
        draw_one_bit_image({at.x, at.y, grid_cell_size, grid_cell_size}, glyph, look_.text_ink);
    }
}

// The member templates are defined in this file, so each pixel size in use must be instantiated
// here, matching the `extern template` lines in the header.
template class PackedDriver<pc::tandy_bits_per_pixel>;
template class PackedDriver<pc::cga_bits_per_pixel>;

} // namespace brackmoor
