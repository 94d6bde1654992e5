// Crossing a junction. Nobody finds routes: a driver takes the exit on the side where his
// destination lies, the shorter way round the wrapping map.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

/// From the stop line: chooses an exit and makes the first move toward it.
void enter_junction(World& world, Events& events, Mobile& vehicle);
/// One cell toward the exit, first onward and then across.
void cross_junction(CityMap& map, Mobile& vehicle);
/// One cell ahead and one toward `side`, as soon as there is room.
void change_lane(CityMap& map, Mobile& vehicle, Heading side);

} // namespace brackmoor
