// The fuzz targets. An input is not a file but a recipe: how to damage a good one, and what to do
// in the game afterwards. A fault is a crash, a sanitizer's report or an exception.
#pragma once

#include "fuzz/fuzz_play.h"

namespace brackmoor {

enum class Outcome : u8 { refused, played };

/// A saved game's fields are taken in stretches, each ruled by a byte of the input. So the fuzzer
/// can keep the damage to the trains that led somewhere, and try another to the officers.
inline constexpr int field_stretch_count = 64;

Outcome fuzz_saved_game(FuzzedGame& game, FuzzInput input);
Outcome fuzz_data_files(FuzzedGame& game, FuzzInput input);

} // namespace brackmoor
