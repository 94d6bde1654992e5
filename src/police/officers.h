// The officers as people on the map: walking, riding, holding suspects and bringing prisoners in.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

/// Where a car with a prisoner starts to look for the precinct's car park.
inline constexpr Cell car_park_approach{39, 81};

void init_officers_on_foot(World& world);
void update_officers_on_foot(World& world, Events& events);

/// He walks to his car and gets in. False, and nothing changes, when no cell beside it is walkable.
bool send_officer_to_car(World& world, OfficerId officer);
/// The selected officer gets out, with his prisoner if he has one, and has his on-foot menu again.
/// False unless he sits in his parked car.
bool leave_car(World& world, Events& events);
/// Off the ambulance: he rests inside before he is available again.
void return_officer_to_precinct(World& world, OfficerId officer);

} // namespace brackmoor
