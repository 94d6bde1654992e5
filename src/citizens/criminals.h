// The 42 criminals' round: lurk somewhere in the home zone, wait, pick a victim, follow him,
// strike.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

/// Where the armed robbers strike.
inline constexpr std::array<Cell, 8> robbery_sites{
    {{3, 115}, {25, 95}, {32, 86}, {42, 88}, {90, 5}, {6, 56}, {25, 23}, {93, 23}}};

// A bag snatcher, a mugger or a pickpocket keeps `waiting` under the number of `pursuing`, and the
// reverse. These two hide that; every other state has one number for all.

CriminalState get_criminal_state(const Mobile& criminal);
void set_criminal_state(Mobile& criminal, CriminalState state);

/// Turns the first pedestrians into criminals, whose first crimes fall due one after another.
void init_criminals(World& world);
void step_criminal(World& world, Events& events, MobileId id);

/// Marks and returns a random citizen of his home zone; for a bag snatcher, a woman.
std::optional<MobileId> pick_victim(World& world, const Mobile& criminal);

} // namespace brackmoor
