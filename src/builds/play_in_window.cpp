/*
 * Runs a build on a PC machine inside an SDL window and turns the game's exit code into the
 * program's result.
 */
#include "builds/play_in_window.h"

#include "game/game.h"
#include "host/sdl/sdl_host.h"
#include "pc/machine.h"

namespace brackmoor {

int play_in_window(const Build& build, int argc, char** argv) {
    pc::MachineConfig config = pc::config_for_command_line(std::span(argv, argc));
    // Set after the command line is read, so the build's adapter prevails.
    config.video.adapter = build.adapter;
    return host::run_in_window("Brackmoor", [&](host::Host& host) {
        pc::Machine machine(host, config);
        const ExitCode code = Game(machine, build).start_program();
        // Holds the screen after a failed start, before the machine is destroyed.
        if (code == ExitCode::failed_start) {
            machine.hold_screen();
        }
        return int{number_of(code)};
    });
}

} // namespace brackmoor
