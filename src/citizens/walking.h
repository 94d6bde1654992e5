// The walking step of everyone on foot. Nobody finds paths: a walker keeps to the pavement and, at
// each corner, turns toward his target if he has one and at random if he has not.
#pragma once

#include "world/world.h"

namespace brackmoor {

void set_walk_target(Mobile& walker, Cell target);
bool is_direction_walkable(const CityMap& map, const Mobile& walker, Heading direction);

/// A quarter of a cell. True when it took him into a new cell.
bool step_walker(World& world, Mobile& walker);
void set_walker_frame(Mobile& walker);

// These mark the new cell as occupied and leave the old one to the caller.

void place_person_at(CityMap& map, Mobile& person, Cell cell);
/// On the first pavement clockwise from the other's right, facing away from him; where there is
/// none, on the other's own cell.
void place_person_beside(CityMap& map, Mobile& person, const Mobile& other);

} // namespace brackmoor
