/*
 * Parses the whole script before any machine exists, then runs the game against it and turns the
 * outcome into an exit code. Script errors, whether from parsing or from finish(), end up in the
 * one handler in replay_main().
 */
#include "replay/replay_main.h"

#include <iostream>
#include <utility>

namespace brackmoor::replay {

namespace {

constexpr int bad_script = 2;

int replay(Script script, pc::MachineConfig config, const ReplayedGame& run_game) {
    ReplayHost host(std::move(script), std::cout);
    pc::Machine machine(host, std::move(config));
    int exit_code = 0;
    try {
        exit_code = run_game(machine, host);
    } catch (const host::Closed&) {
        // The script has ended.
    }
    // Must come before the result is chosen: a failed command also sets reached_end(), and only
    // the throw here keeps it from returning 0.
    host.finish();
    return host.reached_end() ? 0 : exit_code;
}

} // namespace

int replay_main(int argc, char** argv, pc::Adapter adapter, const ReplayedGame& run_game) {
    const std::span arguments(argv, argc);
    if (arguments.size() != 2) {
        std::cerr << "usage: " << arguments.front() << " SCRIPT\n";
        return bad_script;
    }
    const std::string path = arguments.back();
    try {
        std::ifstream text(path);
        Script script = parse_script(text);
        // Reading to the end sets eof, even for an empty file; a file that did not open never gets
        // there.
        if (!text.eof()) {
            std::cerr << path << ": cannot be read\n";
            return bad_script;
        }
        // Passes on the program name alone, so the script's path is not taken for an option of the
        // game.
        pc::MachineConfig config = pc::config_for_command_line(arguments.first(1));
        config.video.adapter = adapter;
        return replay(std::move(script), std::move(config), run_game);
    } catch (const ScriptError& error) {
        std::cerr << path << ": " << error.what() << '\n';
        return bad_script;
    }
}

} // namespace brackmoor::replay
