// One game after another, and each of them tick by tick.
#pragma once

#include "game/build.h"
#include "game/saved_games.h"
#include "ui/ticks.h"

namespace brackmoor {

class GameLoop final : public Ticks {
public:
    /// `ui` need not be constructed yet. Both arguments must outlive the loop.
    GameLoop(Ui& ui, const Build& build)
        : ui_(ui), build_(build), saved_games_(ui, build.title_banner) {}

    /// Returns when the player leaves at the title screen; the other ways out are exceptions.
    void play_games();

    void run_game_tick() override;
    void run_idle_tick() override;
    void check_abort_key() override;

private:
    void play_game();
    void init_new_game();
    void redraw_overlays();

    Ui& ui_;
    const Build& build_;
    SavedGames saved_games_;
};

} // namespace brackmoor
