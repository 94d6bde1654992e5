/*
 * Draws pictures, images, the arrow and the ticker into the four planes of video memory through
 * screen_. Screen areas become blocks of whole bytes, so images that stand between byte boundaries
 * are shifted first. A picture is unpacked into the scratch buffer and copied to the screen from
 * there, which makes unpacking the first step. The status line and the background of the arrow are
 * saved off the screen in video memory, and pointer_save_ holds the place where that background
 * belongs.
 */
#include "video/ega/ega_driver.h"

#include "pc/video/video_system.h"
#include "video/common/bit_rows.h"
#include "video/ega/make_driver.h"
#include "video/ticker_strip.h"

#include <utility>

namespace brackmoor {

namespace {

constexpr pc::PlanarBlock status_line = screen_block(status_line_area);
constexpr pc::PlanarBlock ticker_line{screen_address({0, 122}), TickerStrip::line_bytes,
                                      TickerStrip::lines};

} // namespace

std::unique_ptr<DisplayDriver> make_ega_driver(pc::Machine& machine, DataFiles& files) {
    return std::make_unique<EgaDriver>(machine, files);
}

EgaDriver::EgaDriver(pc::Machine& machine, DataFiles& files)
    : CommonDriver(machine, files, pc::plane_count), screen_(video().hardware().planar) {}

void EgaDriver::unpack_picture(Picture picture) {
    unpack_into(picture, files().buffer(Buffer::scratch_segment));
}

void EgaDriver::unpack_picture_with_figure(Picture picture, Image figure, Rect place) {
    unpack_picture(picture);
    // The figure must come second, as unpacking writes the buffer it is laid into.
    unpacked_picture().overlay_picture_columns(dock_figure(files(), figure), place);
}

void EgaDriver::copy_picture_rect(Rect area) {
    const pc::PlanarBlock block = screen_block(area);
    for (int plane = 0; plane < pc::plane_count; ++plane) {
        const pc::ByteRows whole = plane_of(unpacked_picture().planes(), plane);
        // The buffer's planes have the same pitch as the screen, so the block's offset on the
        // screen also finds its first byte in a plane.
        screen_.write_plane(plane, block, {whole.bytes.subspan(block.offset), whole.pitch});
    }
}

void EgaDriver::clear_area(Rect area) {
    screen_.clear(screen_block(area));
}

void EgaDriver::save_status_line() {
    // The destination comes first. The latches move a byte of all four planes at once, which works
    // only because the saved copy is in video memory too.
    screen_.copy_by_latches(copy_of(status_line, off_screen::status_line), status_line);
}

void EgaDriver::restore_status_line() {
    screen_.copy_by_latches(status_line, copy_of(status_line, off_screen::status_line));
}

void EgaDriver::draw_opaque(const StoredImage& image, Point at) {
    screen_.draw_opaque(screen_block(image.placed_at(at)), image);
}

void EgaDriver::draw_image_32x16_masked(Image image, Point at) {
    const StoredImage layer = stored_image(sets::identikit, image.index);
    screen_.draw_transparent(screen_block(layer.placed_at(at)), layer);
}

void EgaDriver::draw_sprite16(Sprite sprite, Point at) {
    constexpr int rows = pc::plane_count * tile_size;
    constexpr int pitch = tile_size / 8;
    constexpr int shifted_pitch = pitch + 1;

    const SpriteBytes source = map_graphics().sprite(sprite);
    // A sprite is 4 * 16 = 64 rows of 2 bytes, plane after plane. Each row gets a third byte to
    // catch the pixels that the shift pushes out: at x = 21 the shift is 5, and the last 5 pixels
    // land there.
    std::array<u8, rows * shifted_pitch> shifted{};
    for (int row = 0; row < rows; ++row) {
        shift_right(source.subspan(row * pitch, pitch),
                    std::span{shifted}.subspan(row * shifted_pitch, shifted_pitch), at.x % 8);
    }
    const StoredImage image{shifted, shifted_pitch * 8, tile_size};
    screen_.draw_transparent(screen_block(image.placed_at(at)), image);
}

void EgaDriver::draw_icon_pressed(int icon, Point at) {
    draw_icon_shifted(icon, at, sets::icons.width / 8, 1);
}

void EgaDriver::plot_pixel(Point at, Colour colour) {
    screen_.plot_pixel(at, colour);
}

void EgaDriver::xor_marker_dot(Point at) {
    constexpr pc::PlaneSet low_three_planes = 0x07;
    // Two adjacent pixels, which may fall in different bytes: at x % 8 = 7 the word is 0x0180, the
    // last pixel of one byte and the first of the next. Both lines use the same two bytes.
    // Inverting three planes turns colour 9 into 14, and a second call turns it back.
    const auto pixels = static_cast<u16>(0xC000 >> at.x % 8);
    const std::array both_lines{high_byte(pixels), low_byte(pixels)};
    screen_.xor_into_planes(low_three_planes, {screen_address(at), 2, 2}, {both_lines});
}

void EgaDriver::draw_pointer(Point at) {
    const int shift = at.x % 8;
    const pc::PlanarBlock block = screen_block(pointer_area({at.x - shift, at.y}));
    // Save before drawing. There is room for one background, so an arrow already on the screen
    // must be taken away first, or its pixels would be saved as background.
    screen_.copy_by_latches(copy_of(block, off_screen::under_pointer), block);
    pointer_save_ = block;

    // Of the planes only the first is drawn, so the arrow is colour 1 outlined in colour 0.
    const PlanarPointer arrow = planar_pointer(files(), shift);
    screen_.and_with_mask(block, arrow.keep);
    screen_.or_into_plane(0, block, plane_of(arrow.image, 0));
}

void EgaDriver::restore_under_pointer() {
    // The exchange empties the saved place, so a second call in a row does nothing and can't put
    // an old background over newer drawing.
    if (const auto block = std::exchange(pointer_save_, std::nullopt)) {
        screen_.copy_by_latches(*block, copy_of(*block, off_screen::under_pointer));
    }
}

void EgaDriver::ticker_draw(const TickerStrip& strip) {
    // The other three planes keep the panel beneath, which so decides the ticker's two colours.
    const TickerStrip::Picture picture = strip.with_rounded_ends();
    // Over panel pixels of colour 4 or 5, a clear bit of the strip shows colour 4 and a set bit
    // colour 5.
    screen_.write_plane(0, ticker_line, {picture, TickerStrip::line_bytes});
}

} // namespace brackmoor
