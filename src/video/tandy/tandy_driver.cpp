/*
 * Drives the Tandy's sixteen-colour screen from graphics that are converted once and then used
 * packed. Pictures are unpacked as planes into the scratch segment, packed onto the blacked-out
 * screen and copied back to the scratch segment. Sprites, identikit layers and pointers are drawn
 * as cutouts whose masks are worked out from colour 0. The graphics have to be converted before a
 * cutout is asked for.
 */
#include "video/tandy/tandy_driver.h"

#include "pc/video/video_system.h"
#include "video/common/palette_table.h"
#include "video/tandy/make_driver.h"
#include "video/tandy/tandy_conversion.h"

#include <algorithm>

namespace brackmoor {

namespace {

constexpr PackedLook tandy_look{
    .text_ink = colours::white, .ticker_top = 122, .marker_shift = 0, .marker_xor = 0x0E};

/// Ones in those of the byte's two pixels that have colour 0.
constexpr u8 nibble_keep_mask(u8 pixels) {
    // Each half of the byte is tested on its own: 0x50 gives 0x0F, so the left pixel is drawn and
    // the right one lets the background through.
    return static_cast<u8>(((pixels & 0xF0) == 0 ? 0xF0 : 0) | ((pixels & 0x0F) == 0 ? 0x0F : 0));
}

template <int width>
Cutout<pc::tandy_bits_per_pixel, width> cut_out_colour_0(Bytes image) {
    Cutout<pc::tandy_bits_per_pixel, width> cutout;
    // The image must hold at least as many bytes as the cutout, since its first bytes are taken
    // without a check.
    std::ranges::copy(image.first(cutout.data.size()), cutout.data.begin());
    std::ranges::transform(cutout.data, cutout.keep.begin(), nibble_keep_mask);
    return cutout;
}

} // namespace

std::unique_ptr<DisplayDriver> make_tandy_driver(pc::Machine& machine, DataFiles& files) {
    return std::make_unique<TandyDriver>(machine, files);
}

TandyDriver::TandyDriver(pc::Machine& machine, DataFiles& files)
    : PackedDriver(machine, files, tandy_look) {}

void TandyDriver::enter_game_mode(DisplayVersion /*version*/) {
    // Setting a mode loads the BIOS's own colours, so the game's palette has to be written
    // afterwards.
    video().bios().set_mode(pc::VideoMode::tandy_graphics);
    set_game_palette();
}

void TandyDriver::convert_graphics() {
    tandy::convert_graphics_sets(files());
    // The pointer is kept once for each pixel position within a byte, with its mask ready made.
    for (int shift = 0; shift < Screen::Layout::pixels_per_byte; ++shift) {
        decltype(PointerCutout::data) packed{};
        tandy::pack_image(planar_pointer(files(), shift).image, packed);
        pointers_[shift] = cut_out_colour_0<pointer_width>(packed);
    }
}

void TandyDriver::set_palette_entry(Colour colour, pc::Rgbi shown) {
    video().hardware().banked.write_palette_register(colour, shown);
}

void TandyDriver::set_palette_16(const pc::RgbiPalette& palette) {
    for (Colour colour = 0; colour < pc::palette_size; ++colour) {
        set_palette_entry(colour, palette[colour]);
    }
}

void TandyDriver::set_game_palette() {
    set_picture_palette(PaletteNumber::game);
    // The palette just written covers the lamp's entry too, so the lamp is set last. Whoever wants
    // it lit must set its step again after this call.
    set_street_light_step(0);
}

void TandyDriver::set_zone_palette() {
    set_picture_palette(PaletteNumber::zone);
}

void TandyDriver::set_picture_palette(PaletteNumber palette) {
    set_palette_16(fixed_palette(palette));
    // This has to follow the full palette, which would otherwise overwrite it.
    if (palette == PaletteNumber::game) {
        // The one colour that differs from the EGA's.
        set_palette_entry(colours::red, pc::Rgbi::light_red);
    }
}

void TandyDriver::blank_palette() {
    // An empty initialiser makes each of the sixteen entries zero, which is black.
    set_palette_16({});
}

void TandyDriver::set_street_light_step(int step) {
    constexpr int first_lit_step = 4;
    // Steps up to 3 show the lamp dark grey, and from 4 on it is yellow.
    set_palette_entry(colours::lamp,
                      step < first_lit_step ? pc::Rgbi::dark_grey : pc::Rgbi::yellow);
}

void TandyDriver::unpack_picture(Picture picture) {
    convert_picture(unpack_picture_blanked(picture));
}

void TandyDriver::unpack_picture_with_figure(Picture picture, Image figure, Rect place) {
    PlanarPicture planar = unpack_picture_blanked(picture);
    // The figure is laid in while the picture is still planar, because the conversion overwrites
    // the planes in the scratch segment.
    planar.overlay_picture_columns(dock_figure(files(), figure), place);
    convert_picture(planar);
}

PlanarPicture TandyDriver::unpack_picture_blanked(Picture picture) {
    const MutableBytes scratch = files().buffer(Buffer::scratch_segment);
    unpack_into(picture, scratch);
    // The palette must be black before the conversion starts to write on the screen, or the
    // half-packed picture would show.
    blank_palette();
    return PlanarPicture{scratch};
}

void TandyDriver::convert_picture(const PlanarPicture& picture) {
    const Screen to = screen();
    for (int line = 0; line < whole_screen.height; ++line) {
        tandy::pack_line(picture.planes(), line, to.line(whole_screen, line));
    }
    // The packed copy lands on the memory that the planes were unpacked into, so it must wait
    // until the last line is packed.
    Screen{picture_memory()}.copy_from(to, whole_screen);
}

MutableBytes TandyDriver::picture_memory() {
    // What lies here lasts only until the scratch segment is next used, be it for another picture
    // or for converting graphics.
    return files()
        .buffer(Buffer::scratch_segment)
        .subspan(PlanarPicture::header_size, Screen::Layout::memory_size);
}

TandyDriver::SpriteCutout TandyDriver::sprite_cutout(Sprite sprite) {
    return cut_out_colour_0<tile_size>(map_graphics().sprite(sprite));
}

TandyDriver::LayerCutout TandyDriver::layer_cutout(int layer) {
    // The stored bytes are taken as already packed, so this relies on the conversion having
    // replaced the planar layers.
    return cut_out_colour_0<sets::identikit.width>(stored_image(sets::identikit, layer).bytes);
}

TandyDriver::PointerCutout TandyDriver::pointer_cutout(int shift) {
    return pointers_[shift];
}

} // namespace brackmoor
