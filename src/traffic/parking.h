// Parking at the kerb and in car parks. A car park's aisle runs north from its entrance to the next
// road, with the spaces on its west side.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

/// The vehicle parks at the first kerb that allows it. Only one that is plainly driving listens.
void request_pull_in(World& world, Events& events, Mobile& vehicle);
/// Parks here, or else drives on.
void pull_in_at_kerb(World& world, Events& events, Mobile& vehicle);
void stay_parked(Mobile& vehicle);
/// Does nothing to a vehicle that is not parked.
void unpark_vehicle(CityMap& map, Mobile& vehicle);

/// For a vehicle that seeks a car park and has just moved.
void check_car_park_entrance(const CityMap& map, Mobile& vehicle);
void enter_car_park(CityMap& map, Mobile& vehicle);
void turn_into_parking_space(CityMap& map, Mobile& vehicle);
void leave_parking_space(CityMap& map, Mobile& vehicle);
void exit_car_park(CityMap& map, Mobile& vehicle);

} // namespace brackmoor
