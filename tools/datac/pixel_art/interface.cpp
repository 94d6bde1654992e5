// What the player works the game with: icons, panels, buttons, the zone tile and the pointer.

#include "datac/core/graphics_set.h"
#include "datac/topics.h"

#include <algorithm>

namespace brackmoor::datac {
namespace {

constexpr int icon_width = 32;
constexpr int icon_height = 24;

/// The button of an officer who cannot be chosen: every other pixel black, with the bevel left
/// whole.
Image hashed(const Image& head) {
    constexpr Rect inside_bevel{1, 1, icon_width - 2, icon_height - 2};
    return make_image(icon_width, icon_height, [&](int x, int y) {
        return inside_bevel.contains({x, y}) && (x + y) % 2 == 0 ? 0 : head.at(x, y);
    });
}

Images read_icons(const GraphicsSet& set, std::string_view name, int columns, int rows) {
    return set.sheet(name, columns * icon_width, rows * icon_height).cells(icon_width, icon_height);
}

void add_icons(GraphicsSet& set) {
    constexpr int first_head = 31;
    Images icons = read_icons(set, "interface/icons", 5, 10);
    Images heads = read_icons(set, "faces/head_icons", 9, 1);

    std::ranges::copy(heads, icons.begin() + first_head);
    // The CGA build loads no icon 0: its empty cell is black.
    set.add_pictures("icons.dat", std::span(icons).subspan(set.is_cga() ? 1 : 0));

    std::ranges::transform(heads, heads.begin(), hashed);
    set.add_pictures("hashface.dat", heads);
}

void add_panels(GraphicsSet& set) {
    constexpr int width = 160;
    constexpr int height = 64;
    constexpr int column_width = 32;

    Images columns;
    for (const std::string name : {"on_foot", "in_car", "radio"}) {
        // The CGA build's panels lie six columns apart.
        if (set.is_cga() && !columns.empty()) {
            columns.emplace_back(column_width, height);
        }
        const Image panel = set.sheet("interface/panel_" + name, width, height);
        std::ranges::move(panel.cells(column_width, height), std::back_inserter(columns));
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
    set.add_pictures("investig.dat", set.sheet("interface/computer", 4 * 32, 32).cells(32, 32));
    set.add_sprites("dronebox.ega", Images{set.sheet("interface/zone_tile", 64, 32)});

    const Image arrow = set.sheet("interface/pointer", 16, 16);
    set.add("mouseptr.rot", set.is_cga() ? encode_cga_two_plane(arrow) : encode_shifted(arrow));
}

} // namespace

void compile_interface(const Sources& sources, Output& output) {
    compile_both_sets(sources, output, compile_set);
}

} // namespace brackmoor::datac
