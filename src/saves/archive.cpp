/*
 * Turns fields into bytes and back, holding them to their limits; the limits alone fix how many
 * bytes a field takes, so writer and reader must run the same list.
 */
#include "saves/archive.h"

#include <algorithm>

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
    // The range alone is too wide: with mask 0b101, 0b010 would pass.
    require((word & ~mask) == 0);
}

void Archive::cell(Cell& place) {
    below(place.x, map_size);
    below(place.y, map_size);
}

u32 FieldWriter::carry(u32 value, u32 lowest, u32 highest) {
    for (const u32 limit : {lowest, highest}) {
        layout_ = (layout_ + limit + 1) * digest_multiplier;
    }
    // With a highest value of 300, 5 is written as 5, 0.
    for (u32 rest = value, room = highest; room != 0; rest >>= 8, room >>= 8) {
        bytes_.push_back(static_cast<u8>(rest));
    }
    return std::clamp(value, lowest, highest);
}

u32 FieldReader::carry(u32 /*value*/, u32 lowest, u32 highest) {
    u32 value = 0;
    for (u32 shift = 0, room = highest; room != 0; shift += 8, room >>= 8) {
        value |= u32{source_.front()} << shift;
        source_ = source_.subspan(1);
    }
    require(value >= lowest && value <= highest);
    // Clamped so that the list can go on after a bad field.
    return std::clamp(value, lowest, highest);
}

} // namespace brackmoor
