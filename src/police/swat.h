// The SWAT van and its five men. Called out, the van parks by its leader's car, the men surround
// the building there, and on his word two of them go in for the robber who hides inside.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

void init_swat(World& world);
void update_swat_team(World& world, Events& events);
void update_swat_van(World& world, Events& events);

/// Sends the van to the leader's car, unless the team is out of it. The game's first call goes out
/// on the radio.
void dispatch_swat_team(World& world, Events& events);
/// Does nothing unless the team is taking up its posts or holding them.
void recall_swat_team(World& world);

/// An armed robber who hides in the building that the team surrounds.
std::optional<MobileId> find_robber_in_building(const World& world);
void send_in_marksmen(World& world, MobileId robber);

/// The four corners, clockwise from the north-western one.
std::array<Cell, 4> get_swat_posts(BuildingId building);

} // namespace brackmoor
