// What a saved game holds.
#pragma once

#include "ui/grid_printer.h"
#include "ui/ticker.h"
#include "world/world.h"

namespace brackmoor {

/// No window is open at a save but its own, and the mouse buttons stay as the player holds them.
struct SavedGame {
    World world; ///< the file leaves out its tiles and `fast_officers_flag`
    Ticker ticker;
    Point pointer;
    GridTextState grid_text_state;
};

SavedGame capture_game(Ui& ui);
/// Draws nothing.
void restore_game(Ui& ui, const SavedGame& game);

} // namespace brackmoor
