// The traffic lights of three junctions, and the signals of the level crossings. Each tells the
// drivers what it shows through the light code of its own cell.
#pragma once

#include "world/world.h"

namespace brackmoor {

void init_traffic_lights(World& world);
void update_traffic_lights(World& world);

void init_crossing_signals(World& world);
void update_crossing_signals(World& world);

} // namespace brackmoor
