// What the Tandy and CGA drivers share. They differ in the size of a pixel, in their colours, and
// in how their files mark the transparent part of an image.
#pragma once

#include "video/common/common_driver.h"
#include "video/packed/packed_screen.h"

#include <optional>

namespace brackmoor {

/// An image 16 lines high with a transparent part, ready for `overlay`.
template <int bits_per_pixel, int width>
struct Cutout {
    static constexpr int height = 16;
    static constexpr int pitch = width * bits_per_pixel / 8;

    std::array<u8, pitch * height> keep;
    std::array<u8, pitch * height> data;
};

/// The small ways in which the two screens look different.
struct PackedLook {
    Colour text_ink;
    int ticker_top;
    int marker_shift; ///< pixels to the right
    Colour marker_xor;
};

template <int bits_per_pixel>
class PackedDriver : public CommonDriver {
public:
    // These adapters have no memory to spare, no use for the CRTC and no colour font.
    void upload_map_blocks() final {}
    void set_border_colour(Colour) final {}
    void set_display_start(u16) final {}
    void draw_hex_word(u16, Point) final {}
    void draw_hex_byte(u8, Point) final {}

    void copy_picture_rect(Rect area) final;
    void save_status_line() final;
    void restore_status_line() final;

    void draw_image_32x16_masked(Image image, Point at) final;
    void draw_sprite16(Sprite sprite, Point at) final;
    void draw_icon_pressed(int icon, Point at) final;
    void plot_pixel(Point at, Colour colour) final;
    void xor_marker_dot(Point at) final;

    void compose_map_cell(int view_cell, Sprite sprite, SpriteCover cover) final;
    void draw_map_view() final;

    void draw_pointer(Point at) final;
    void restore_under_pointer() final;
    void ticker_draw(const TickerStrip& strip) final;

    void fill_window(Rect area, Colour background) final;
    /// Every style is drawn as the plain one.
    void plot_char(char character, Point at, const GridPen& pen) final;

protected:
    using Screen = PackedScreen<bits_per_pixel>;
    using SpriteCutout = Cutout<bits_per_pixel, tile_size>;
    using LayerCutout = Cutout<bits_per_pixel, sets::identikit.width>;
    using PointerCutout = Cutout<bits_per_pixel, pointer_width>;

    PackedDriver(pc::Machine& machine, DataFiles& files, const PackedLook& look);

    virtual SpriteCutout sprite_cutout(Sprite sprite) = 0;
    virtual LayerCutout layer_cutout(int layer) = 0;
    /// The arrow moved right by fewer pixels than a byte holds.
    virtual PointerCutout pointer_cutout(int shift) = 0;
    /// Where the unpacked picture lies, as an image of video memory.
    virtual MutableBytes picture_memory() = 0;

    void draw_opaque(const StoredImage& image, Point at) final;
    Screen screen();

private:
    static constexpr std::size_t tile_bytes = sets::map_blocks.image_size(bits_per_pixel);
    using Tile = std::array<u8, tile_bytes>;

    void clear_area(Rect area) final;
    void pull_up(Rect area, int distance) final;
    void paint_stencil(Bytes lines, Point at, Colour ink) final;

    template <int width>
    void draw_cutout(const Cutout<bits_per_pixel, width>& cutout, Rect area);
    void draw_one_bit_image(Rect area, Bytes image, Colour ink);

    PackedLook look_;
    std::array<Tile, max_view_cells> slots_{};
    std::array<u8, Screen::bytes_for(status_line_area.width) * status_line_area.height>
        status_line_copy_{};
    std::array<u8, Screen::bytes_for(pointer_width) * pointer_height> under_pointer_{};
    std::optional<Rect> pointer_save_; ///< where `under_pointer_` belongs
};

extern template class PackedDriver<pc::tandy_bits_per_pixel>;
extern template class PackedDriver<pc::cga_bits_per_pixel>;

} // namespace brackmoor
