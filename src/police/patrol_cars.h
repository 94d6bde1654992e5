// The officers' cars. They keep the rules of the road like anybody else, but a siren clears the
// lane ahead, and a car that brings a prisoner home goes into the precinct's car park.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

void init_police_cars(World& world);
void update_police_cars(World& world, Events& events);

/// Only on the open road; it goes off again at the next stop line.
void switch_siren_on(Events& events, Mobile& car);

} // namespace brackmoor
