// The fuzz targets. An input is not a file but a recipe: how to damage a good one, and what to do
// in the game afterwards. A fault is a crash, a sanitizer's report or an exception.
#pragma once

#include "base/types.h"

namespace brackmoor {

enum class Outcome : u8 { refused, played };

Outcome fuzz_saved_game(Bytes input);
Outcome fuzz_data_files(Bytes input);

} // namespace brackmoor
