/*
 * Supplies the shared packed-pixel code with CGA images and their masks. `convert_graphics` has to
 * run once, before sprites or the pointer are drawn: it rewrites the loaded files in place and
 * then builds the shifted pointers from the result. In each cut-out a set bit of `keep` leaves the
 * screen's pixel alone, and `data` supplies the rest. Pictures are unpacked into the same scratch
 * buffer that the conversion uses, so the two cannot overlap in time.
 */
#include "video/cga/cga_driver.h"

#include "pc/video/video_system.h"
#include "video/cga/cga_conversion.h"
#include "video/cga/make_driver.h"

#include <algorithm>

namespace brackmoor {

namespace {

using cga::group_size;

constexpr PackedLook cga_look{
    .text_ink = cga_colours::white, .ticker_top = 123, .marker_shift = 1, .marker_xor = 1};

constexpr GraphicsSet small_sergeant_mouths{DataFile::sergeant_mouths, cga_sergeant_mouth.size()};

// Masked images come in pairs of groups. A converted sprite has its cover mask and then its pixels;
// the identikit and the people in the dock have their pixels and then a keep mask.

Bytes first_of_pair(Bytes image, std::size_t pair) {
    // Pair 3 has its first group at bytes 24 to 27 and its second at 28 to 31.
    return image.subspan(2 * pair * group_size, group_size);
}

Bytes second_of_pair(Bytes image, std::size_t pair) {
    return image.subspan((2 * pair + 1) * group_size, group_size);
}

} // namespace

std::unique_ptr<DisplayDriver> make_cga_driver(pc::Machine& machine, DataFiles& files) {
    return std::make_unique<CgaDriver>(machine, files);
}

CgaDriver::CgaDriver(pc::Machine& machine, DataFiles& files)
    : PackedDriver(machine, files, cga_look) {}

void CgaDriver::enter_game_mode(DisplayVersion /*version*/) {
    video().bios().set_mode(pc::VideoMode::cga_graphics);
}

void CgaDriver::convert_graphics() {
    cga::convert_graphics_sets(files());
    build_pointer_shifts();
}

// Prepares one pointer for each of the four pixel positions within a byte, so that drawing needs
// no shifting. The third step to the right, for example, is 6 bits.
void CgaDriver::build_pointer_shifts() {
    constexpr int pitch = PointerCutout::pitch;
    const Bytes arrow = files().from(DataFile::pointer);
    for (int shift = 0; shift < Screen::Layout::pixels_per_byte; ++shift) {
        PointerCutout& image = pointers_[shift];
        const int bits = shift * pc::cga_bits_per_pixel;
        for (int line = 0; line < pointer_height; ++line) {
            shift_right(first_of_pair(arrow, line),
                        std::span{image.keep}.subspan(line * pitch, pitch), bits);
            shift_right(second_of_pair(arrow, line),
                        std::span{image.data}.subspan(line * pitch, pitch), bits);
        }
        // Inverted only after the shift, which brings in zeros: they turn to ones and keep the
        // screen beside the arrow. A cover byte of FF moved by 2 bits is 3F, and inverted C0, so
        // the leftmost pixel stays.
        std::ranges::transform(image.keep, image.keep.begin(), inverted);
    }
}

void CgaDriver::unpack_picture(Picture picture) {
    unpack_into(picture, picture_memory());
}

// Lays the figure over the picture while it is still in memory, so both reach the screen in one
// copy.
void CgaDriver::unpack_picture_with_figure(Picture picture, Image figure, Rect place) {
    unpack_picture(picture);
    const Bytes image = dock_figure(files(), figure);
    std::size_t pair = 0;
    for (int line = 0; line < place.height; ++line) {
        const MutableBytes to = Screen{picture_memory()}.line(place, line);
        // The pairs run on from line to line without gaps, so `place` must have the figure's own
        // width, in whole groups of 16 pixels.
        for (std::size_t start = 0; start < to.size(); start += group_size, ++pair) {
            overlay(to.subspan(start, group_size), second_of_pair(image, pair),
                    first_of_pair(image, pair));
        }
    }
}

MutableBytes CgaDriver::picture_memory() {
    return files().buffer(Buffer::scratch_segment).first(Screen::Layout::memory_size);
}

void CgaDriver::draw_computer_panel(Panel panel) {
    // Panels start `cga_panel_stride` columns apart in this build's file, not `columns_per_panel`.
    draw_panel_columns(number_of(panel) * cga_panel_stride);
}

void CgaDriver::draw_image(Image image, Point at) {
    if (image.set == ImageSet::identikit) { // every layer carries a mask here
        draw_image_32x16_masked(image, at);
    } else if (image.set == ImageSet::sergeant_mouths) {
        draw_opaque(stored_image(small_sergeant_mouths, image.index), at);
    } else {
        PackedDriver::draw_image(image, at);
    }
}

CgaDriver::SpriteCutout CgaDriver::sprite_cutout(Sprite sprite) {
    const Bytes image = map_graphics().sprite(sprite);
    SpriteCutout cutout;
    for (int line = 0; line < tile_size; ++line) {
        std::ranges::copy(first_of_pair(image, line), &cutout.keep[line * group_size]);
        std::ranges::copy(second_of_pair(image, line), &cutout.data[line * group_size]);
    }
    std::ranges::transform(cutout.keep, cutout.keep.begin(), inverted);
    return cutout;
}

CgaDriver::LayerCutout CgaDriver::layer_cutout(int layer) {
    // Twice the image size, as the mask takes as many bytes as the pixels.
    constexpr int layer_size = 2 * sets::identikit.image_size(pc::cga_bits_per_pixel);
    // The women's file lies right behind the men's.
    const Bytes image = files().from(DataFile::identikit).subspan(layer * layer_size);
    LayerCutout cutout;
    for (std::size_t pair = 0; pair < cutout.data.size() / group_size; ++pair) {
        std::ranges::copy(first_of_pair(image, pair), &cutout.data[pair * group_size]);
        // Stored as a keep mask already, so unlike a sprite's it is not inverted.
        std::ranges::copy(second_of_pair(image, pair), &cutout.keep[pair * group_size]);
    }
    return cutout;
}

CgaDriver::PointerCutout CgaDriver::pointer_cutout(int shift) {
    // `shift` counts pixels, 0 to 3, not bits.
    return pointers_[shift];
}

} // namespace brackmoor
