// Runs one build of the game under a replay script.
#pragma once

#include "game/build.h"

namespace brackmoor::replay {

/// Takes main()'s arguments and returns its result.
int replay_game(const Build& build, int argc, char** argv);

} // namespace brackmoor::replay
