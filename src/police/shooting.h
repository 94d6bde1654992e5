// The selected officer's gun.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

/// Whom a shot at `cell` is meant for. He spares prisoners, and those whom a criminal is stalking.
std::optional<MobileId> find_person_in_sights(const World& world, Cell cell);

/// At somebody who is on his feet. Every shot costs the meter a little, and one in two hits; a
/// wanted criminal takes a miss for a challenge.
void fire_shot(World& world, Events& events, MobileId id);

} // namespace brackmoor
