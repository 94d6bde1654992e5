// The precinct as a whole.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

/// One tick for every officer, rookie and support unit, and for their vehicles.
void update_police(World& world, Events& events);

} // namespace brackmoor
