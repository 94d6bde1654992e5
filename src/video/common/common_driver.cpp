/*
 * Turns the calls of the screens into a few primitives that each driver supplies, such as
 * `clear_area`, `draw_opaque` and `paint_stencil`. An image is found by its index times its size,
 * and the size follows from the driver's bits per pixel, so the same tables serve drivers of
 * different depth. A picture takes two steps: the driver unpacks it into memory, then
 * `show_picture` brings it to the screen. Clipping of text and pointer is settled here, before a
 * primitive is called.
 */
#include "video/common/common_driver.h"

#include "files/rle.h"
#include "pc/machine.h"
#include "video/common/bit_rows.h"
#include "video/fixed_font.h"
#include "video/prop_font.h"

#include <algorithm>

namespace brackmoor {

namespace {

constexpr Rect text_band{0, 112, 320, 8};
constexpr Rect caption_strip{192, 112, 128, 8};
constexpr Point computer_panel{0, 120};

/// In the order of `Picture`.
constexpr std::array picture_files{
    DataFile::office_picture,      DataFile::notice_board_picture, DataFile::court_picture,
    DataFile::swat_picture,        DataFile::roll_call_picture,    DataFile::bad_ending_picture,
    DataFile::good_ending_picture,
};

} // namespace

CommonDriver::CommonDriver(pc::Machine& machine, DataFiles& files, int bits_per_pixel)
    : machine_(machine), video_(machine.video()), files_(files), bits_per_pixel_(bits_per_pixel),
      map_graphics_(files) {}

void CommonDriver::find_crtc_ports() {
    // Until this has run, `crtc_port()` gives the drivers 0.
    crtc_port_ = video_.bios().crtc_port();
}

void CommonDriver::wait_vertical_retrace() {
    machine_.wait_for_retrace();
}

void CommonDriver::wait_retrace_active() {
    machine_.wait_for_retrace();
}

void CommonDriver::unpack_into(Picture picture, MutableBytes destination) {
    // Every picture was checked when it was loaded.
    static_cast<void>(unpack_rle(files_.area(picture_files[number_of(picture)]), destination));
}

// Needs a picture unpacked beforehand. The palette goes dark during a retrace, so the copy is not
// seen growing, and the new colours come on in a later retrace when the whole picture stands.
// Where the palette calls do nothing, as on CGA, the copy is visible.
void CommonDriver::show_picture(PaletteNumber palette) {
    wait_retrace_active();
    blank_palette();
    copy_picture_to_screen();
    wait_retrace_active();
    set_picture_palette(palette);
}

void CommonDriver::copy_picture_to_screen() {
    copy_picture_rect(whole_screen);
}

void CommonDriver::copy_picture_top() {
    copy_picture_rect(map_view_area);
}

void CommonDriver::clear_screen() {
    clear_area(whole_screen);
}

void CommonDriver::clear_block_32x32(Point at) {
    clear_area({at.x, at.y, face_size, face_size});
}

void CommonDriver::clear_caption_strip() {
    clear_area(caption_strip);
}

void CommonDriver::clear_status_line() {
    clear_area(status_line_area);
}

void CommonDriver::clear_map_area() {
    clear_area(tiles_.view_area());
}

void CommonDriver::clear_text_band() {
    clear_area(text_band);
}

void CommonDriver::scroll_screen_up() {
    scroll_window(whole_screen, grid_cell_size, colours::black);
}

// Gives a view into the loaded file, not a copy. With images of 512 bytes, index 3 starts at byte
// 1536; the index is not checked against the set.
StoredImage CommonDriver::stored_image(const GraphicsSet& set, int index) const {
    const int size = set.image_size(bits_per_pixel_);
    return {files_.area(set.file).subspan(index * size, size), set.width, set.height, set.order};
}

void CommonDriver::draw_portrait(int officer, Point at) {
    draw_opaque(stored_image(sets::officer_heads, officer), at);
}

void CommonDriver::draw_mini_map(Point at) {
    draw_opaque(stored_image(sets::mini_map, 0), at);
}

void CommonDriver::draw_computer_panel(Panel panel) {
    draw_panel_columns(number_of(panel) * columns_per_panel);
}

void CommonDriver::draw_panel_columns(int first_column) {
    for (int column = 0; column < columns_per_panel; ++column) {
        draw_opaque(stored_image(sets::panel_columns, first_column + column),
                    computer_panel + Point{column * sets::panel_columns.width, 0});
    }
}

void CommonDriver::draw_image(Image image, Point at) {
    draw_opaque(stored_image(graphics_set(image.set), image.index), at);
}

/// Icons are numbered through their whole buffer, so that the hashed heads follow on from the rest.
StoredImage CommonDriver::icon_image(int icon) {
    constexpr GraphicsSet set = sets::icons;
    const int size = set.image_size(bits_per_pixel_);
    return {files_.buffer(Buffer::icon_segment).subspan(icon * size, size), set.width, set.height,
            set.order};
}

void CommonDriver::draw_icon_at(int icon, Point at) {
    draw_opaque(icon_image(icon), at);
}

// Each run is shifted by itself, so bits pushed out of one run are lost and do not enter the next.
void CommonDriver::draw_icon_shifted(int icon, Point at, int run_bytes, int bits) {
    StoredImage image = icon_image(icon);
    const std::size_t line_size = image.bytes.size() / image.height;
    // Starts as zeros, which leaves the top line blank. It is sized for `plane_count` bits per
    // pixel.
    std::array<u8, sets::icons.image_size(pc::plane_count)> shifted{};
    for (std::size_t run = 0; run + line_size < image.bytes.size(); run += run_bytes) {
        shift_right(image.bytes.subspan(run, run_bytes),
                    std::span{shifted}.subspan(run + line_size, run_bytes), bits);
    }
    // The image now points into the local array, which lasts just long enough for the draw below.
    image.bytes = shifted;
    draw_opaque(image, at);
}

void CommonDriver::set_map_tiles(Bytes blocks, int columns) {
    tiles_.fill(blocks, columns);
}

// Clips at the right and bottom only, so the corner itself must be on the screen. At x 312 of 320
// the width is at most 8.
Rect CommonDriver::pointer_area(Point corner) {
    return {corner.x, corner.y, std::min(pointer_width, whole_screen.width - corner.x),
            std::min(pointer_height, whole_screen.height - corner.y)};
}

Bytes CommonDriver::cell_glyph(DataFile font, char character, Point at) const {
    // With both the first and last pixel on the screen, the whole cell is. A cell that sticks out
    // is dropped, not clipped: 8 pixels from x 313 would end at 320, one too far.
    const Point last_pixel = at + Point{grid_cell_size - 1, grid_cell_size - 1};
    if (!whole_screen.contains(at) || !whole_screen.contains(last_pixel)) {
        return {};
    }
    return fixed_glyph(files_.area(font), character);
}

// In an area 40 lines high, a line height of 8 keeps 32 lines and fills the last 8. A line height
// of 40 or more keeps none and fills the whole area.
void CommonDriver::scroll_window(Rect area, int line_height, Colour background) {
    const int kept = std::max(area.height - line_height, 0);
    // Must come before the fill, which overwrites lines that are still to be pulled up.
    pull_up({area.left, area.top, area.width, kept}, line_height);
    fill_window({area.left, area.top + kept, area.width, area.height - kept}, background);
}

// The glyph is stored as columns 8 pixels wide, one after another, with a byte for each line. They
// are shifted to fit the screen's byte columns and painted one by one.
void CommonDriver::draw_prop_glyph(char character, Point at, Colour ink) {
    constexpr int height = PropFont::height;
    const Bytes columns = PropFont{files_.area(DataFile::prop_font)}.glyph(character).columns;
    const int column_count = static_cast<int>(columns.size()) / height;
    const int first_line = std::max(0, -at.y);
    const int line_count = std::min(height, whole_screen.height - at.y) - first_line;
    if (column_count == 0 || line_count <= 0) {
        return;
    }

    // Each screen byte takes the left part of one glyph column and the rest of the one before.
    const auto glyph_byte = [&](int column, int line) -> u8 {
        return column >= 0 && column < column_count ? columns[column * height + line] : 0;
    };
    // At x 13 the shift is 5 and the first column stands at 8. A negative x works too: -3 also
    // gives 5, with the first column at -8.
    const int shift = at.x & 7;
    // Runs one column past the glyph, to paint what the shift pushed out of the last one. With a
    // shift of 0 that extra stencil is empty.
    for (int column = 0; column <= column_count; ++column) {
        const Point corner{at.x - shift + column * 8, at.y + first_line};
        std::array<u8, height> stencil{};
        for (int line = 0; line < height; ++line) {
            const u16 pair = make_word(glyph_byte(column, line), glyph_byte(column - 1, line));
            stencil[line] = static_cast<u8>(pair >> shift);
        }
        // Columns start at multiples of 8, so each lies wholly on or off the screen sideways, and
        // testing its corner is enough.
        if (whole_screen.contains(corner)) {
            paint_stencil(Bytes{stencil}.subspan(first_line, line_count), corner, ink);
        }
    }
}

} // namespace brackmoor
