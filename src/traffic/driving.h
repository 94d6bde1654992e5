// Driving between junctions: straight down the lane, on the right, queueing behind whatever is
// ahead.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

inline constexpr CellFlags obstacles{CellFlag::bod, CellFlag::car, CellFlag::pspc};

/// The plain driving step, put together from the ones below.
void drive_vehicle(World& world, Events& events, Mobile& vehicle);

void wait_at_stop_line(World& world, Events& events, Mobile& vehicle);
/// True at the destination, where the count of junctions on the way starts afresh.
bool check_arrival(Mobile& vehicle);
/// An ordered vehicle looks for the kerb; any other thinks of somewhere else to go.
void arrive_at_destination(World& world, Events& events, Mobile& vehicle);
void continue_driving(World& world, Events& events, Mobile& vehicle,
                      CellFlags in_the_way = obstacles);

/// The end of every move outside a junction. A cell beyond the map's edge wraps round.
void move_vehicle_into_cell(CityMap& map, Mobile& vehicle, Cell cell);
/// Only the position and the cells' marks.
void shift_vehicle(CityMap& map, Mobile& vehicle, Cell cell);

/// Counts a blocked step; true from the twentieth in a row on.
bool has_lost_patience(Mobile& vehicle);
/// Into the road on its right, taking that lane's direction, unless something is in the way.
bool try_side_step(CityMap& map, Mobile& vehicle, CellFlags in_the_way);

constexpr CellFlags read_cell_beside(const CityMap& map, const Mobile& vehicle, Heading side) {
    return map.peek(vehicle.position + step_of(side));
}

constexpr CellFlags read_cell_right(const CityMap& map, const Mobile& vehicle) {
    return read_cell_beside(map, vehicle, right_of(vehicle.heading));
}

} // namespace brackmoor
