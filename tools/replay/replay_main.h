// The command line of the replay programs: replay-<build> SCRIPT.
#pragma once

#include "pc/machine.h"
#include "replay/replay_host.h"

namespace brackmoor::replay {

/// Runs the game on the machine and returns its exit code. It tells the host what to dump.
using ReplayedGame = std::function<int(pc::Machine&, ReplayHost&)>;

/// Returns 0 at the end of the script, the game's code if the game exits first, and 2 if a line of
/// the script is wrong or fails.
int replay_main(int argc, char** argv, pc::Adapter adapter, const ReplayedGame& run_game);

} // namespace brackmoor::replay
