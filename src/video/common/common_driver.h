// What all the display drivers do alike: where things stand on the screen, which file an image
// comes from, and the order of steps. A driver adds the few primitives that depend on its video
// memory.
#pragma once

#include "video/common/graphics_sets.h"
#include "video/common/tile_table.h"
#include "video/display_driver.h"

namespace brackmoor {

namespace pc {
class Machine;
class VideoSystem;
} // namespace pc

inline constexpr Rect status_line_area{0, 192, 320, 8};

class CommonDriver : public DisplayDriver {
public:
    void find_crtc_ports() final;
    void wait_vertical_retrace() final;
    void wait_retrace_active() final;

    void show_picture(PaletteNumber palette) final;
    void copy_picture_to_screen() final;
    void copy_picture_top() final;

    void clear_screen() final;
    void clear_block_32x32(Point at) final;
    void clear_caption_strip() final;
    void clear_status_line() final;

    void draw_portrait(int officer, Point at) final;
    void draw_mini_map(Point at) final;
    void draw_computer_panel(Panel panel) override;
    void draw_image(Image image, Point at) override;
    void draw_icon_at(int icon, Point at) final;

    void set_map_tiles(Bytes blocks, int columns) final;
    void scroll_window(Rect area, int line_height, Colour background) final;
    void draw_prop_glyph(char character, Point at, Colour ink) final;

    // The game has no use for these at present.
    void clear_map_area();
    void clear_text_band();
    void scroll_screen_up();

protected:
    CommonDriver(pc::Machine& machine, DataFiles& files, int bits_per_pixel);

    virtual void clear_area(Rect area) = 0;
    virtual void draw_opaque(const StoredImage& image, Point at) = 0;
    /// Gives an area at any x the pixels that lie `distance` lines below it.
    virtual void pull_up(Rect area, int distance) = 0;
    /// Gives `ink` to the pixels whose bit is set in a column 8 pixels wide, a byte to a line.
    virtual void paint_stencil(Bytes lines, Point at, Colour ink) = 0;

    pc::VideoSystem& video() { return video_; }
    DataFiles& files() { return files_; }
    TileTable& tiles() { return tiles_; }
    const MapGraphics& map_graphics() const { return map_graphics_; }
    u16 crtc_port() const { return crtc_port_; }

    StoredImage stored_image(const GraphicsSet& set, int index) const;
    void unpack_into(Picture picture, MutableBytes destination);
    void draw_panel_columns(int first_column);
    /// Draws the icon one line down, each run of `run_bytes` in it moved right by `bits`.
    void draw_icon_shifted(int icon, Point at, int run_bytes, int bits);

    /// What a pointer image covers when its corner is at `corner`, clipped to the screen.
    static Rect pointer_area(Point corner);
    /// Empty if the font lacks the character or the cell is off the screen.
    Bytes cell_glyph(DataFile font, char character, Point at) const;

private:
    StoredImage icon_image(int icon);

    pc::Machine& machine_;
    pc::VideoSystem& video_;
    DataFiles& files_;
    int bits_per_pixel_;
    MapGraphics map_graphics_;
    TileTable tiles_;
    u16 crtc_port_ = 0;
};

} // namespace brackmoor
