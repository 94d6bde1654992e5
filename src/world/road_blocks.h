// The barriers with which the player closes a cell to vehicles and walkers.
#pragma once

#include "world/cell.h"

namespace brackmoor {

struct World;

/// Lifts every block that still stands.
void clear_road_blocks(World& world);

/// Lifts the block on `cell`, or puts one there. False when the cell is taken, hidden or leads
/// nowhere, or all sixteen blocks are out.
bool toggle_road_block(World& world, Cell cell);

} // namespace brackmoor
