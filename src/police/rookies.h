// The five rookies. Each drives round his zone, which calms it, until an officer calls for backup;
// then he parks by that officer's car and follows him on foot.
#pragma once

#include "world/events.h"
#include "world/world.h"

namespace brackmoor {

using PatrolWaypoints = std::array<Cell, 4>;

const PatrolWaypoints& get_patrol_waypoints(ZoneId zone);

void init_rookie_cars(World& world);
/// After their cars, and after `init_pedestrians` has named them.
void init_rookies(World& world);
void update_rookies(World& world);
void update_rookie_cars(World& world, Events& events);

/// He finishes the leg that he is on first.
void set_rookie_zone(World& world, RookieId rookie, ZoneId zone);

std::optional<RookieId> find_free_rookie(const World& world);
/// To the selected officer.
void assign_rookie(World& world, RookieId rookie);
/// Those of the selected officer.
void release_rookies(World& world);

/// What the rookies who follow him on foot weigh against a criminal's notoriety.
int get_backup_strength(const World& world, OfficerId officer);

} // namespace brackmoor
