/*
 * Adds a crime's weight to its zone and, above 16375, passes a share on to the neighbours. A
 * neighbour pushed over the limit does not spill in turn.
 */
#include "world/zones.h"

#include "world/rating.h"
#include "world/saturating.h"

namespace brackmoor {
namespace {

constexpr int spills_above = 25 * rating_per_cent;
constexpr int spill_divisor = 16;

} // namespace

void raise_zone_danger(ZoneGrid& grid, CrimeType type, Cell place) {
    u16& level = find_zone_level(grid, place);
    add_saturating(level, crime_weight(type));
    if (level <= spills_above) {
        return;
    }
    for (const int dy : {-1, 0, 1}) {
        for (const int dx : {-1, 0, 1}) {
            const Cell neighbour = place + Cell{dx, dy} * zone_size;
            if (neighbour != place && is_on_map(neighbour)) {
                // The share comes from the level after the rise: 32000 gives 2000.
                add_saturating(find_zone_level(grid, neighbour), level / spill_divisor);
            }
        }
    }
}

} // namespace brackmoor
