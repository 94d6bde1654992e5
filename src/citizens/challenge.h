// What a criminal does when the police confront him: he gives up, runs, or shoots and then runs.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

enum class Reaction : u8 { not_a_criminal, on_the_ground, gives_up, flees, resists };

/// The further his notoriety exceeds the officer's backup, the bolder he is.
Reaction react_to_challenge(World& world, Events& events, MobileId id, int backup_strength);

/// He lives in the new zone from now on.
void flee_to_other_zone(World& world, Mobile& criminal);
void start_shooting(Mobile& criminal);
/// One step of a shoot-out. He never misses, and waits for as long as nobody is in range.
void shoot_nearby_person(World& world, Events& events, Mobile& criminal);

} // namespace brackmoor
