// What can befall anyone on the street: being given a name, knocked down, held and let go.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

// How long somebody stays down, in his own steps.
inline constexpr u16 down_when_robbed = 5000;
inline constexpr u16 down_when_shot = 2000; ///< by a criminal or the SWAT team
inline constexpr u16 down_when_shot_by_officer = 10000;
inline constexpr u16 longest_timer = 0xFFFF;

/// Gives every named person a face and a name that nobody else has.
void assign_identities(World& world);
/// The record becomes a newcomer to the city. A criminal's stays a criminal's, of the same kind.
void respawn_person(World& world, MobileId id);

/// He lies in plain view, even if he was hiding.
void knock_down_person(Mobile& person, u16 steps);
/// The same, but he is seen to fall at once and not at his next step.
void shoot_down_person(Mobile& person, u16 steps);
/// One step on the ground. Everybody who has to get up unaided costs the precinct a little.
void recover_from_knockdown(World& world, Mobile& person);

/// The heads in the select-officer menu show it, and that menu may be open.
void set_officer_available(World& world, Events& events, OfficerId officer, bool available);
/// The officer has no target any more. A prisoner walks off; anyone else carries on where he was.
void drop_target_person(World& world, OfficerId officer);

} // namespace brackmoor
