// The program from the banner to the exit. It owns every part of the game, takes the machine over
// for the loop of games, and gives it back.
#pragma once

#include "game/build.h"
#include "game/game_loop.h"
#include "game/screen_events.h"
#include "game/trap_handlers.h"
#include "ui/ui.h"

#include <memory>

namespace brackmoor {

enum class ExitCode : u8 { success, failed_start };

class Game {
public:
    Game(pc::Machine& machine, Build build);

    /// Returns when the player leaves or closes the window, with the machine as it was found.
    ExitCode start_program();

    DataFiles& files() { return files_; }
    World& world() { return world_; }
    Ui& ui() { return ui_; }

private:
    bool check_machine();
    ExitCode load_and_play();
    void take_over_machine(DisplayVersion version, SoundType sound_type);
    void play_until_quit();
    void shut_down();

    pc::Machine& machine_;
    Build build_;
    VideoState video_state_;
    DataFiles files_;
    World world_;
    std::unique_ptr<DisplayDriver> driver_;
    Keyboard keyboard_;
    Sound sound_;
    ScreenEvents events_;
    GameLoop loop_;
    Ui ui_;
    TrapHandlers traps_;
};

} // namespace brackmoor
