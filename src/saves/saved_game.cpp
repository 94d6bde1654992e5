/*
 * Copies the savable parts of the running interface into a value of their own, and assigns them
 * back from one.
 */
#include "saves/saved_game.h"

#include "ui/ui.h"

namespace brackmoor {

SavedGame capture_game(Ui& ui) {
    return {ui.world, ui.ticker, ui.pointer.position(), ui.grid.grid_text_state()};
}

void restore_game(Ui& ui, const SavedGame& game) {
    ui.world = game.world;
    ui.ticker = game.ticker;
    ui.pointer.state().position = game.pointer;
    ui.grid.grid_text_state() = game.grid_text_state;
}

} // namespace brackmoor
