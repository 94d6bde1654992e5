/*
 * Turns the four planes into one colour number per pixel when a frame is wanted. The result is
 * kept and made again only after a write or a change of display start.
 */
#include "pc/video/planar_card.h"

#include "pc/video/pixel_tables.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace brackmoor::pc {

namespace {

constexpr int visible_addresses = planar_pitch * whole_screen.height;

/// The eight pixels of one address, a byte each, in screen order.
u64 spread_planes(u32 planes) {
    u64 pixels = 0;
    for (int plane = 0; plane < plane_count; ++plane) {
        // A table entry is eight bytes of 0 or 1, so a shift of at most 3 stays inside each byte
        // and plane n becomes bit n.
        pixels |= std::bit_cast<u64>(pixels_of_byte<1>[planes >> 8 * plane & 0xFF]) << plane;
    }
    return pixels;
}

} // namespace

void PlanarCard::reset() {
    registers_ = {};
    std::ranges::fill(memory_, 0);
    written_ = true;
}

Bytes PlanarCard::pixels(u16 display_start) {
    if (written_ || display_start != shown_start_) {
        const std::span memory{memory_};
        const std::span out{pixels_};
        for (int index = 0; index < visible_addresses; ++index) {
            const u64 eight = spread_planes(memory[(display_start + index) % address_count]);
            std::memcpy(&out[index * 8], &eight, sizeof eight);
        }
        shown_start_ = display_start;
        written_ = false;
    }
    return pixels_;
}

} // namespace brackmoor::pc
