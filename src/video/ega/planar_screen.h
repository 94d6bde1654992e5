// The ways in which the driver writes to the four planes. Each programs the card for itself and
// leaves it in its resting state, so they can follow one another in any order.
#pragma once

#include "pc/video/planar_card.h"
#include "video/common/planar_images.h"

namespace brackmoor {

/// Addresses in video memory beyond the visible screen.
namespace off_screen {
inline constexpr int status_line = 0x2000;
inline constexpr int under_pointer = 0x2400;
inline constexpr int parked_latches = 0x3FFF;
inline constexpr int compose_slots = 0x4000; ///< VGA only
inline constexpr int map_blocks = 0x6000;    ///< VGA only
} // namespace off_screen

constexpr int screen_address(Point at) {
    return at.y * pc::planar_pitch + at.x / 8;
}

/// The addresses of an area whose width is a multiple of 8.
constexpr pc::PlanarBlock screen_block(Rect area) {
    return {screen_address(area.top_left()), area.width / 8, area.height};
}

/// Room for a copy of `block` from `offset` on, its lines lying end to end.
constexpr pc::PlanarBlock copy_of(pc::PlanarBlock block, int offset) {
    return {offset, block.width, block.lines, block.width};
}

class PlanarScreen {
public:
    explicit PlanarScreen(pc::PlanarCard& card) : card_(card) {}

    /// All four planes at once, within video memory.
    void copy_by_latches(pc::PlanarBlock to, pc::PlanarBlock from) {
        card_.program({.write_mode = pc::WriteMode::latches});
        card_.move(to, from);
        rest();
    }

    void write_plane(int plane, pc::PlanarBlock to, pc::ByteRows from) {
        update({.map_mask = pc::only_plane(plane)}, to, from);
    }

    /// Turns the pixels whose bit is clear to colour 0.
    void and_with_mask(pc::PlanarBlock to, pc::ByteRows keep) {
        update({.function = pc::Function::bit_and}, to, keep);
    }

    void or_into_plane(int plane, pc::PlanarBlock to, pc::ByteRows from) {
        update({.map_mask = pc::only_plane(plane), .function = pc::Function::bit_or}, to, from);
    }

    void xor_into_planes(pc::PlaneSet planes, pc::PlanarBlock to, pc::ByteRows from) {
        update({.map_mask = planes, .function = pc::Function::bit_xor}, to, from);
    }

    /// The pixels whose bit is set take `ink`, and the others colour 0.
    void write_in_colour(pc::PlanarBlock to, pc::ByteRows from, Colour ink) {
        update({.enable_set_reset = static_cast<pc::PlaneSet>(~ink & pc::all_planes)}, to, from);
    }

    void draw_opaque(pc::PlanarBlock to, const StoredImage& image) {
        for (int plane = 0; plane < pc::plane_count; ++plane) {
            write_plane(plane, to, plane_of(image, plane));
        }
    }

    /// Colour 0 is transparent. The image is no larger than an identikit layer.
    void draw_transparent(pc::PlanarBlock to, const StoredImage& image);

    void clear(pc::PlanarBlock block);
    /// Gives `colour` to the pixels of each address that `mask` selects.
    void paint(pc::PlanarBlock block, Colour colour, u8 mask);
    /// Copies the pixels that `mask` selects between two columns one address wide.
    void copy_edge(pc::PlanarBlock to, pc::PlanarBlock from, u8 mask);
    void plot_pixel(Point at, Colour colour);

    /// Sets the registers and the latches aside, and takes them up again.
    void save_gc_state();
    void restore_gc_state();

    void rest() { card_.program({}); }

private:
    void update(const pc::PlanarRegisters& registers, pc::PlanarBlock to, pc::ByteRows from) {
        card_.program(registers);
        card_.update(to, from);
        rest();
    }

    pc::PlanarCard& card_;
    pc::PlanarRegisters saved_registers_;
};

inline void PlanarScreen::draw_transparent(pc::PlanarBlock to, const StoredImage& image) {
    std::array<u8, sets::identikit.image_size(1)> keep{};
    for (int line = 0; line < to.lines; ++line) {
        for (int column = 0; column < to.width; ++column) {
            keep[line * to.width + column] = transparent_pixels(image, column, line);
        }
    }
    and_with_mask(to, {keep, to.width});
    for (int plane = 0; plane < pc::plane_count; ++plane) {
        or_into_plane(plane, to, plane_of(image, plane));
    }
}

} // namespace brackmoor
