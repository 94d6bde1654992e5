// What every road vehicle shares: its set-up, its step and its image. The kinds differ only in how
// they drive along an open road.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

/// One kind's step in the state `driving`.
using DrivingStep = void (*)(World& world, Events& events, Mobile& vehicle);

void step_vehicle(World& world, Events& events, Mobile& vehicle, DrivingStep drive);
void set_vehicle_frame(Mobile& vehicle);

Cell pick_random_road_cell(World& world);
/// A fresh vehicle of that look, somewhere on the road and facing down its lane.
void place_vehicle_on_random_road(World& world, Mobile& vehicle, Sprite look);
/// The same, with a random destination.
void init_roaming_vehicle(World& world, Mobile& vehicle, Sprite look);

/// It parks on arrival. One that is parked now must also be unparked.
void send_vehicle_to(Mobile& vehicle, Cell destination);

void init_civilian_cars(World& world);
void update_civilian_cars(World& world, Events& events);

} // namespace brackmoor
