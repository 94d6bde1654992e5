// The city as its plans describe it: three grids of characters, each with its legend, and the list
// of what stands on each lot. They give every cell its flags and paint its picture.
#pragma once

#include "datac/city_pieces.h"

namespace brackmoor::datac {

inline constexpr Extent city_extent{120, 120};

struct CityCell {
    u32 flags = 0;
    Block block;
    Tint tint;
};

/// Row after row from the north.
using City = std::vector<CityCell>;

City read_city(const Sources& sources);

} // namespace brackmoor::datac
