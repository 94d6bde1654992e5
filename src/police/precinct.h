// The precinct as a whole.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

/// Everything but the officers on foot, who must be there already.
void init_precinct(World& world);

/// One tick for every officer, rookie and support unit, and for their vehicles.
void update_precinct(World& world, Events& events);

} // namespace brackmoor
