// The city as a whole: setting it up, and moving it on by a tick. Both run in a fixed order, which
// also fixes the order of the random draws, so a seed always gives the same game.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

/// The step between two difficulty levels, and the `crime_interval` of the hardest.
inline constexpr u16 crime_interval_per_level = 8000;

/// A new game. The map, `random_seed`, `crime_interval` and `fast_officers_flag` must be set; of an
/// earlier game nothing else is kept but where the view stood and whether the clock runs.
void init_world(World& world);

/// Moves everything on the map, from the traffic lights to the crossing signals.
void step_world(World& world, Events& events);

/// A whole tick as the game runs it, less the court and the screen.
void run_world_tick(World& world, Events& events);

} // namespace brackmoor
