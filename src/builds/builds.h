// The three versions of the game. A program links only its own.
#pragma once

#include "game/build.h"

namespace brackmoor {

Build ega_build();
Build tandy_build();
Build cga_build();

/// The EGA/VGA version with the developers' keys and the map editor.
Build developer_build();

} // namespace brackmoor
