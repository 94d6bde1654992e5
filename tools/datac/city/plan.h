// The city as its plans describe it: three grids of characters, each with its legend, and the list
// of what stands on each lot. They give every cell its flags and paint its picture.
#pragma once

#include "datac/city/pieces.h"
#include "world/map.h"

namespace brackmoor::datac {

inline constexpr Extent city_extent{map_size, map_size};

struct CityCell {
    CellFlags flags;
    Block block;
    Tint tint;
    /// The last line to paint it.
    SourceLine painter;
};

/// In the order of `cell_number`.
using City = std::vector<CityCell>;

City read_city(const Sources& sources);

} // namespace brackmoor::datac
