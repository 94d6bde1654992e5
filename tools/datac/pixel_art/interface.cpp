// What the player works the game with: icons, panels, buttons, the zone tile and the pointer.

#include "datac/core/graphics_set.h"
#include "datac/topics.h"
#include "video/picture_layout.h"
#include "world/ids.h"
#include "world/menus.h"

#include <algorithm>

namespace brackmoor::datac {
namespace {

/// The button of an officer who cannot be chosen: every other pixel black, with the bevel left
/// whole.
Image hashed(const Image& head) {
    constexpr Rect inside_bevel{1, 1, icon_size.x - 2, icon_size.y - 2};
    return make_image(icon_size.x, icon_size.y, [&](int x, int y) {
        return inside_bevel.contains({x, y}) && (x + y) % 2 == 0 ? 0 : head.at(x, y);
    });
}

void add_icons(GraphicsSet& set) {
    Images icons = set.cells("interface/icons", icon_size, 5, 10);
    Images heads = set.cells("faces/head_icons", icon_size, OfficerId::count);

    std::ranges::copy(heads, icons.begin() + icon_of(MenuItem::first_officer));
    // The CGA build loads no icon 0: its empty cell is black.
    set.add_pictures("icons.dat", std::span(icons).subspan(set.is_cga() ? 1 : 0));

    std::ranges::transform(heads, heads.begin(), hashed);
    set.add_pictures("hashface.dat", heads);
}

void add_panels(GraphicsSet& set) {

    Images columns;
    for (const std::string name : {"on_foot", "in_car", "radio"}) {
        if (set.is_cga() && !columns.empty()) {
            columns.insert(columns.end(), cga_panel_stride - columns_per_panel,
                           Image(picture_column_size.x, picture_column_size.y));
        }
        std::ranges::move(
            set.cells("interface/panel_" + name, picture_column_size, columns_per_panel),
            std::back_inserter(columns));
    }
    set.add_pictures("pcpanels.dat", columns);
}

/// The arrow at each of the eight places in a screen byte: its keep mask, then its planes.
Data encode_shifted(const Image& arrow) {
    constexpr int pixels_per_byte = 8;
    // The outermost line is in the mask alone, so the Tandy, which ignores the mask, leaves it out.
    constexpr u8 mask_only = 10;
    Data data;
    for (int shift = 0; shift < pixels_per_byte; ++shift) {
        Image frame(arrow.width() + pixels_per_byte, arrow.height());
        frame.paste(arrow, {shift, 0});
        const Image keep = make_image(frame.width(), frame.height(),
                                      [&](int x, int y) { return frame.at(x, y) == 0; });
        append(data, encode_one_bit(keep));
        append(data, encode_plane_sequential(frame.recoloured(mask_only, 0)));
    }
    return data;
}

void compile_set(GraphicsSet& set) {
    add_icons(set);
    add_panels(set);
    set.add_pictures("investig.dat", set.cells("interface/computer", {face_size, face_size}, 4));
    set.add_sprites("dronebox.ega", set.cells("interface/zone_tile", zone_tile_size, 1));

    const Image arrow = set.sheet("interface/pointer", 16, 16);
    set.add("mouseptr.rot", set.is_cga() ? encode_cga_two_plane(arrow) : encode_shifted(arrow));
}

} // namespace

void compile_interface(const Sources& sources, Output& output) {
    compile_both_sets(sources, output, compile_set);
}

} // namespace brackmoor::datac
