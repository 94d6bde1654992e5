// The city's 5 x 5 zones, and how dangerous each has become.
#pragma once

#include "world/cell.h"
#include "world/crime_type.h"
#include "world/ids.h"

namespace brackmoor {

inline constexpr int zones_across = 5;
inline constexpr int zone_size = map_size / zones_across;

/// Danger levels, row by row. Crimes raise them and the rookies' patrols lower them.
using ZoneGrid = std::array<u16, ZoneId::count>;

constexpr ZoneId compute_zone(Cell cell) {
    return ZoneId(cell.y / zone_size * zones_across + cell.x / zone_size);
}

constexpr Cell zone_origin(ZoneId zone) {
    return Cell{zone.index % zones_across, zone.index / zones_across} * zone_size;
}

constexpr u16& find_zone_level(ZoneGrid& grid, Cell cell) {
    return grid[compute_zone(cell).index];
}

/// Once a zone is a quarter full, every crime in it also spills into the zones around.
void raise_zone_danger(ZoneGrid& grid, CrimeType type, Cell place);

} // namespace brackmoor
