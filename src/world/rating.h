// The popularity meter: the precinct's standing with the city, which decides how the game ends.
#pragma once

#include "world/crime_type.h"

#include <optional>

namespace brackmoor {

struct World;

inline constexpr u16 full_rating = 0xFFFF;
inline constexpr int rating_per_cent = 655;

/// What a crime costs the meter and adds to its zone's danger.
int crime_weight(CrimeType type);

void reset_rating(World& world);
/// For a crime solved.
void raise_rating(World& world, CrimeType type);
/// For a crime committed.
void lower_rating(World& world, CrimeType type);
/// Takes `n` x `n` per cent of what is left.
void cut_rating(World& world, int n);
void subtract_rating(World& world, int amount);

enum class Ending : u8 { bad, good };

/// None until the eight days are over, and after that while the meter is neither low nor high.
std::optional<Ending> find_ending(const World& world);

} // namespace brackmoor
