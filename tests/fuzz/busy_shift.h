// Games for the fuzzer to start from. It would seldom get a crew out of its van by itself.
#pragma once

#include "world/world.h"

#include <vector>

namespace brackmoor {

/// Moments of a shift in which every unit has work. Its first crime takes a trial.
const std::vector<World>& get_busy_shift();

} // namespace brackmoor
