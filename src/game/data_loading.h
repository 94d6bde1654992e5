// Loads a build's data files, refusing any that the game could not safely use.
#pragma once

#include "game/build.h"

namespace brackmoor {

namespace pc {
class Dos;
}

/// Refuses only what would make the game read outside a buffer or search for ever.
bool is_usable(const Build& build, DataFile file, Bytes content);

/// False if the player gave up, or after an error that has been reported on the console.
bool load_data_files(pc::Dos& dos, const Build& build, DataFiles& files);

} // namespace brackmoor
