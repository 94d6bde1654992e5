// The two trains that shuttle between the four stations. They mark no cells: the crossing signals
// alone keep the road traffic out of their way.
#pragma once

#include "world/world.h"

namespace brackmoor {

void init_trains(World& world);
void update_trains(World& world);

} // namespace brackmoor
