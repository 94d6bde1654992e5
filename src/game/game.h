// The program from the banner to the exit: start-up, the loop of games, and the tick.
#pragma once

#include "game/build.h"
#include "game/saved_games.h"
#include "game/screen_events.h"
#include "game/trap_handlers.h"
#include "ui/ui.h"

#include <memory>

namespace brackmoor {

enum class ExitCode : u8 { success, failed_start };

class Game final : private Ticks {
public:
    Game(pc::Machine& machine, const Build& build);

    /// Returns when the player leaves or closes the window, with the machine as it was found.
    ExitCode start_program();

    World& world() { return world_; }
    Ui& ui() { return ui_; }

private:
    bool check_machine();
    bool load_data_files();
    bool is_usable(DataFile file, Bytes content) const;
    ExitCode quit_to_dos(ExitCode code);

    void take_over_machine(DisplayVersion version, SoundType sound_type);
    void shut_down();

    void play_games();
    void play_game();
    void init_new_game();

    void run_game_tick() override;
    void run_idle_tick() override;
    void check_abort_key() override;
    void redraw_overlays();

    pc::Machine& machine_;
    Build build_;
    VideoState video_state_;
    DataFiles files_;
    World world_;
    std::unique_ptr<DisplayDriver> driver_;
    Keyboard keyboard_;
    Sound sound_;
    ScreenEvents events_;
    Ui ui_;
    TrapHandlers traps_;
    SavedGames saved_games_;
};

} // namespace brackmoor
