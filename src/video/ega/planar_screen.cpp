/*
 * Carries out the planar writes that need more than one plain update: clearing, masked painting,
 * edge copies, single pixels and setting the card's state aside. Each drawing method programs the
 * registers, touches memory and returns the card to rest. The latches, filled by a read, carry
 * four planes at once between addresses.
 */
#include "video/ega/planar_screen.h"

#include "video/common/bit_rows.h"

namespace brackmoor {

void PlanarScreen::clear(pc::PlanarBlock block) {
    // One cleared address, read back, puts zeros in the latches for all the others.
    if (block.width > 0 && block.lines > 0) {
        card_.fill({block.offset}, 0);
        card_.read(block.offset);
        card_.program({.write_mode = pc::WriteMode::latches});
        card_.fill(block, 0);
        rest();
    }
}

void PlanarScreen::paint(pc::PlanarBlock block, Colour colour, u8 mask) {
    card_.program({.set_reset = colour, .enable_set_reset = pc::all_planes, .bit_mask = mask});
    card_.move(block,
               block); // the read loads the latches, which supply the pixels outside the mask
    rest();
}

// A read returns one plane, so each plane takes its own pass. Lines go top first, so a source
// lower in the same column is read before it is overwritten.
void PlanarScreen::copy_edge(pc::PlanarBlock to, pc::PlanarBlock from, u8 mask) {
    for (u8 plane = 0; plane < pc::plane_count; ++plane) {
        card_.program({.map_mask = pc::only_plane(plane), .bit_mask = mask, .read_map = plane});
        for (int line = 0; line < to.lines; ++line) {
            const std::array source{card_.read(from.address(0, line))};
            card_.update({to.address(0, line)}, {source});
        }
    }
    rest();
}

// The pixel is cleared first because OR can add plane bits but not remove them: colour 1 over
// colour 6 would give 7. For x = 10 the masks are 0x20 and 0xDF.
void PlanarScreen::plot_pixel(Point at, Colour colour) {
    const pc::PlanarBlock address{screen_address(at)};
    const std::array pixel{static_cast<u8>(0x80 >> at.x % 8)};
    const std::array others{inverted(pixel[0])};
    and_with_mask(address, {others});
    update({.write_mode = pc::WriteMode::stencil,
            .function = pc::Function::bit_or,
            .set_reset = colour},
           address, {pixel});
}

// The registers are copied before this method programs its own. The latches are parked in video
// memory, as the CPU cannot read them directly. There is room for one saved state, so a second
// save replaces the first.
void PlanarScreen::save_gc_state() {
    saved_registers_ = card_.registers();
    card_.program({.write_mode = pc::WriteMode::latches});
    card_.fill({off_screen::parked_latches}, 0);
    rest();
}

void PlanarScreen::restore_gc_state() {
    // The read refills the latches and leaves the registers to be put back last.
    card_.read(off_screen::parked_latches);
    card_.program(saved_registers_);
}

} // namespace brackmoor
