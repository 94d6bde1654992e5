// The display driver of the EGA/VGA build. Its two versions draw the same colour numbers. The EGA
// version shows them through fixed palettes and composes the map in system memory; the VGA version
// has the DAC, and keeps the map's tiles in video memory, from where the latches copy them.
#pragma once

#include "video/common/common_driver.h"
#include "video/ega/planar_screen.h"

#include <optional>
#include <string_view>

namespace brackmoor {

class EgaDriver final : public CommonDriver {
public:
    EgaDriver(pc::Machine& machine, DataFiles& files);

    // ega_palettes.cpp
    void enter_game_mode(DisplayVersion version) override;
    void set_game_palette() override;
    void set_zone_palette() override;
    void set_picture_palette(PaletteNumber palette) override;
    void blank_palette() override;
    void set_street_light_step(int step) override;
    void set_border_colour(Colour colour) override;
    void set_display_start(u16 offset) override;

    // ega_driver.cpp
    void convert_graphics() override {}
    void unpack_picture(Picture picture) override;
    void unpack_picture_with_figure(Picture picture, Image figure, Rect place) override;
    void copy_picture_rect(Rect area) override;
    void save_status_line() override;
    void restore_status_line() override;
    void draw_image_32x16_masked(Image image, Point at) override;
    void draw_sprite16(Sprite sprite, Point at) override;
    void draw_icon_pressed(int icon, Point at) override;
    void plot_pixel(Point at, Colour colour) override;
    void xor_marker_dot(Point at) override;
    void draw_pointer(Point at) override;
    void restore_under_pointer() override;
    void ticker_draw(const TickerStrip& strip) override;

    // ega_map_view.cpp
    void upload_map_blocks() override;
    void compose_map_cell(int view_cell, Sprite sprite, SpriteCover cover) override;
    void draw_map_view() override;

    // ega_text.cpp
    void fill_window(Rect area, Colour background) override;
    void plot_char(char character, Point at, const GridPen& pen) override;
    void draw_hex_word(u16 value, Point at) override;
    void draw_hex_byte(u8 value, Point at) override;

    // The game has no use for these at present.
    void save_gc_state() { screen_.save_gc_state(); }
    void restore_gc_state() { screen_.restore_gc_state(); }
    /// The register's index in the low byte, its value in the high.
    void write_attribute_pair(u16 pair);
    void set_palette_register_bios(Colour colour, u8 attribute);
    void draw_palette_bar();
    void draw_colour_string(std::string_view text, Point at);
    void draw_two_digits(int value, Point at);

private:
    using VgaPalette = std::array<pc::DacColour, pc::palette_size>;
    /// A block or a sprite: four planes of 16 lines of 2 bytes.
    using Tile = std::array<u8, sprite_size>;

    bool is_vga() const { return display_version_ != DisplayVersion::ega; }
    PlanarPicture unpacked_picture() {
        return PlanarPicture{files().buffer(Buffer::scratch_segment)};
    }

    void clear_area(Rect area) override;
    void draw_opaque(const StoredImage& image, Point at) override;
    void pull_up(Rect area, int distance) override;
    void paint_stencil(Bytes lines, Point at, Colour ink) override;

    void set_identity_attributes();
    void set_palette_16(const VgaPalette& vga, const pc::RgbiPalette& ega);
    void set_palette_entry(Colour colour, pc::DacColour shade);

    void compose_map_cell_vram(int view_cell, SpriteBytes sprite);
    void compose_in_system_memory(int view_cell, SpriteBytes sprite);

    void plot_char_narrow(Bytes glyph, Point at, const GridPen& pen);
    void draw_colour_glyph(char character, Point at);

    PlanarScreen screen_;
    DisplayVersion display_version_ = DisplayVersion::vga;
    std::optional<pc::PlanarBlock> pointer_save_; ///< where the saved background belongs
    std::array<Tile, max_view_cells> slots_{};    ///< the EGA version's compose slots
};

} // namespace brackmoor
