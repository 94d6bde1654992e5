// Shows what the world holds: readouts, record dumps and plots, drawn over the map screen.
#pragma once

#include "video/images.h"
#include "world/map.h"

namespace brackmoor {

struct Ui;

void show_debug_readout(Ui& ui);
void show_window_count(Ui& ui);
/// A column of labels, one for each flag that the cell under the pointer has.
void show_cell_flags(Ui& ui);
/// Puts back what a dump or the column of labels has covered below the map.
void wipe_right_margin(Ui& ui);

// These wait for Space after each record.

void dump_records_at_cell(Ui& ui, Cell cell);
void dump_records_under_first_pedestrian(Ui& ui);
void browse_identities(Ui& ui);

/// A pixel for every cell that has any of `flags`.
void plot_map_flags(Ui& ui, CellFlags flags, Colour colour);
/// A screen of its own, until the player confirms. The city lives on meanwhile.
void show_walkable_cells(Ui& ui);

} // namespace brackmoor
