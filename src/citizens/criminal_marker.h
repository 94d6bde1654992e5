// The animated marker that picks out of the crowd the criminal whom the selected officer is after.
#pragma once

#include "world/world.h"

namespace brackmoor {

void init_criminal_marker(World& world);
/// At the start of every tick; `update_criminal_marker` brings it back if it is still due.
void hide_criminal_marker(World& world);
/// Murderers get no marker: the player has to know their faces.
void update_criminal_marker(World& world);

} // namespace brackmoor
