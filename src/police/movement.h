// Sending the selected officer somewhere, on foot or in his car.
#pragma once

#include "world/world.h"

namespace brackmoor {

void walk_to_building(World& world, BuildingId building);
/// True if the car was parked until now; his menu then offers to park it again.
bool drive_to_building(World& world, BuildingId building);

// On foot he lets his suspect go for these two; with a prisoner he ignores them.
void head_in_direction(World& world, Heading direction);
void stop_walking(World& world);

} // namespace brackmoor
