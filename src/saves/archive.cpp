#include "saves/archive.h"

#include <bit>

namespace brackmoor {
namespace {

constexpr u32 digest_multiplier = 0x0100'0193;

} // namespace

void Archive::any(i8& value) {
    auto byte = static_cast<u8>(value);
    any(byte);
    value = static_cast<i8>(byte);
}

void Archive::masked(u16& word, u16 mask) {
    up_to(word, mask);
    require((word & ~mask) == 0);
}

void Archive::cell(Cell& place) {
    below(place.x, map_size);
    below(place.y, map_size);
}

u32 Archive::carry(u32 value, u32 lowest, u32 highest) {
    for (const u32 limit : {lowest, highest}) {
        layout_ = (layout_ + limit + 1) * digest_multiplier;
    }
    u32 carried = 0;
    for (u32 shift = 0; shift < std::bit_width(highest); shift += 8) {
        if (reading_) {
            carried |= u32{source_.front()} << shift;
            source_ = source_.subspan(1);
        } else {
            written_.push_back(static_cast<u8>(value >> shift));
        }
    }
    value = reading_ ? carried : value;
    const bool in_range = value >= lowest && value <= highest;
    require(in_range);
    return in_range ? value : lowest;
}

} // namespace brackmoor
