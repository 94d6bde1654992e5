// Everything the game does to the screen. The EGA/VGA, Tandy and CGA drivers implement it; no other
// code touches video memory. Nothing clips unless it says so, and images stand at an x that is a
// multiple of 8 unless they say otherwise.
#pragma once

#include "base/geometry.h"
#include "base/sprite.h"
#include "video/images.h"

namespace brackmoor {

class TickerStrip;

enum class DisplayVersion : u8 { ega = 2, vga = 3 };

/// The looks of a character in an 8 x 8 grid cell.
enum class TextStyle : u8 {
    plain,
    opaque,
    transparent,
    two_colour,
    shadow,
    narrow,
    narrow_two_colour,
};

constexpr bool is_narrow(TextStyle style) {
    return style == TextStyle::narrow || style == TextStyle::narrow_two_colour;
}

struct GridPen {
    TextStyle style = TextStyle::plain;
    Colour fg = 0;
    Colour bg = 0;
    bool right_half = false; ///< the narrow styles put two characters in a cell

    friend constexpr bool operator==(GridPen, GridPen) = default;
};

enum class SpriteCover : u8 { whole, behind_block_mask };

inline constexpr Rect map_view_area{0, 0, 320, 112};
inline constexpr int max_view_cells =
    map_view_area.width / tile_size * (map_view_area.height / tile_size);

class DisplayDriver {
public:
    virtual ~DisplayDriver() = default;

    // Start-up

    virtual void find_crtc_ports() = 0;
    /// Only the EGA/VGA driver has two versions.
    virtual void enter_game_mode(DisplayVersion version) = 0;
    virtual void upload_map_blocks() = 0;
    /// Rewrites the loaded graphics in the driver's own pixel layout. It overwrites the scratch
    /// buffer; until it has run, only windows and text can be drawn.
    virtual void convert_graphics() = 0;

    // Palettes and retrace

    /// Leaves the street lamps unlit: follow it with `set_street_light_step`.
    virtual void set_game_palette() = 0;
    virtual void set_zone_palette() = 0;
    /// The colours of the picture unpacked last.
    virtual void set_picture_palette(PaletteNumber palette) = 0;
    virtual void blank_palette() = 0;
    /// From 0, off, to 7, fully lit.
    virtual void set_street_light_step(int step) = 0;
    virtual void set_border_colour(Colour colour) = 0;
    virtual void set_display_start(u16 offset) = 0;

    virtual void wait_vertical_retrace() = 0;
    /// A retrace releases only one wait, so a loop around this runs once a frame on any machine.
    virtual void wait_retrace_active() = 0;

    // Full-screen pictures. One at a time lies unpacked in the scratch buffer.

    virtual void unpack_picture(Picture picture) = 0;
    /// Unpacks `picture` and lays the figure over it in the buffer (`overlay_picture_columns`).
    virtual void unpack_picture_with_figure(Picture picture, Image figure, Rect place) = 0;
    virtual void show_picture(PaletteNumber palette) = 0;
    virtual void copy_picture_to_screen() = 0;
    /// The lines that the map view covers.
    virtual void copy_picture_top() = 0;
    virtual void copy_picture_rect(Rect area) = 0;

    // Clearing

    virtual void clear_screen() = 0;
    virtual void clear_block_32x32(Point at) = 0;
    virtual void clear_caption_strip() = 0;
    virtual void clear_status_line() = 0;
    virtual void save_status_line() = 0;
    virtual void restore_status_line() = 0;

    // Images

    virtual void draw_portrait(int officer, Point at) = 0;
    virtual void draw_mini_map(Point at) = 0;
    virtual void draw_computer_panel(Panel panel) = 0;
    /// An opaque copy, in the size that the image's set has.
    virtual void draw_image(Image image, Point at) = 0;
    /// An identikit layer whose colour 0 is transparent.
    virtual void draw_image_32x16_masked(Image image, Point at) = 0;
    /// At any x, or as near to it as the driver can.
    virtual void draw_sprite16(Sprite sprite, Point at) = 0;
    virtual void draw_icon_at(int icon, Point at) = 0;
    virtual void draw_icon_pressed(int icon, Point at) = 0;
    virtual void plot_pixel(Point at, Colour colour) = 0;
    /// A 2 x 2 dot that a second call takes away again.
    virtual void xor_marker_dot(Point at) = 0;

    // The map view

    /// Fills the tile table: `blocks` names the block of each view cell, `columns` to a row.
    virtual void set_map_tiles(Bytes blocks, int columns) = 0;
    /// Draws `sprite` into a private copy of that view cell's block, over any drawn before it.
    virtual void compose_map_cell(int view_cell, Sprite sprite, SpriteCover cover) = 0;
    virtual void draw_map_view() = 0;

    // Overlays

    /// Saves what lies under the arrow, then draws it at any x, clipped at the screen's edges.
    virtual void draw_pointer(Point at) = 0;
    /// Puts the saved background back, if there is one.
    virtual void restore_under_pointer() = 0;
    virtual void ticker_draw(const TickerStrip& strip) = 0;

    // Text. Windows and proportional glyphs stand at any x; a character that its font lacks draws
    // nothing, and a glyph is clipped at the screen's edges.

    virtual void fill_window(Rect area, Colour background) = 0;
    virtual void scroll_window(Rect area, int line_height, Colour background) = 0;
    virtual void draw_prop_glyph(char character, Point at, Colour ink) = 0;
    virtual void plot_char(char character, Point at, const GridPen& pen) = 0;
    virtual void draw_hex_word(u16 value, Point at) = 0;
    virtual void draw_hex_byte(u8 value, Point at) = 0;
};

} // namespace brackmoor
