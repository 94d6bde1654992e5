// The three versions of the game. A program links only its own.
#pragma once

#include "game/build.h"

namespace brackmoor {

Build ega_build();
Build tandy_build();
Build cga_build();

} // namespace brackmoor
