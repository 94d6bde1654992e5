// The 300 people on the pavements. They stroll, ride the trains and drink; the first 42 have other
// plans (criminals.h).
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

/// Also names the rookies.
void init_pedestrians(World& world);
/// One tick for all of them, and for the marker on the wanted one.
void update_pedestrians(World& world, Events& events);
void step_pedestrian(World& world, Events& events, MobileId id);

/// The first on `cell` who is not on a train and has none of the flags.
std::optional<MobileId> find_pedestrian(const World& world, Cell cell,
                                        MobileFlags passed_over = {});

void place_person_at_random(World& world, Mobile& person);
/// He walks there and stays. The game has no use for it at present.
void set_pedestrian_target(Mobile& person, Cell target);

} // namespace brackmoor
