// An officer's dealings with one person, from the first word to the precinct door. Those that name
// no officer act for the selected one.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

bool is_target_of_other_officer(const World& world, MobileId person, OfficerId officer);

/// False while he sits in his car, lies wounded or rests.
bool can_deal_with_people(const World& world);

/// He lets his former target go and challenges `id`, who waits for him unless he flees or shoots.
/// False, and nothing changes, when he cannot deal with people, or `id` is inside a train or is
/// another officer's target.
bool approach_person(World& world, Events& events, MobileId id);

/// His target, unless dead, starts afresh on his own business.
void release_target_person(World& world);

/// Lets him go: a wanted criminal much the tamer, anybody else at a price.
void warn_held_person(World& world, Events& events, MobileId id);

/// Credits the arrest and sets off with his target: to his car if that is nearer than the precinct.
/// False, and nothing changes, when he has no target or cannot deal with people.
bool arrest_target(World& world);
void credit_arrest(World& world);

void escort_to_precinct(Mobile& officer_person);
/// At the door: a wanted criminal waits there for the court; anybody else is let go, at a price.
void deliver_prisoner(World& world, Events& events, OfficerId officer, MobileId id);

} // namespace brackmoor
