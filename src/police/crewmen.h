// What everybody who works from a vehicle shares: getting out, running an errand, getting back in.
#pragma once

#include "world/world.h"

namespace brackmoor {

void get_out_of(CityMap& map, Mobile& man, const Mobile& vehicle);
void get_in(CityMap& map, Mobile& man);

/// A support unit's man, in uniform and inside `vehicle`. `number` staggers the men's steps.
void init_crewman(Mobile& man, const Mobile& vehicle, u8 step_period, int number);
/// Counts one tick down and, while he is on foot, keeps his cell marked whoever passes through it.
bool is_crewman_due(CityMap& map, Mobile& man);

void start_errand(Mobile& man, Cell target);
/// One step; true when he already stands on his target. Nobody can order him back, so where a dead
/// end or a road block would keep him walking for good, he is in the end simply put there.
bool run_errand(World& world, Mobile& man);

/// Whether a support unit may get out of its vehicle where it has parked.
bool passes_park_check(const CityMap& map, const Mobile& vehicle);

} // namespace brackmoor
