// Starts a build as the player meets it: on a machine of its own, in a window.
#pragma once

#include "game/build.h"

namespace brackmoor {

/// Takes main()'s arguments and returns its result.
int play_in_window(const Build& build, int argc, char** argv);

} // namespace brackmoor
