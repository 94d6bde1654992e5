// The game's one source of chance. Everything draws from it in a fixed order, so a seed is a game.
#pragma once

#include "world/text.h"
#include "world/world.h"

namespace brackmoor {

/// Runs through all 65,536 values before it repeats.
constexpr u16 next_random(u16 seed) {
    return static_cast<u16>(5 * seed + 1536 * high_byte(seed) + 0x3619);
}

constexpr u16 get_random(World& world) {
    world.random_seed = next_random(world.random_seed);
    return world.random_seed;
}

/// The heading in the lowest bits of a random word.
constexpr Heading heading_from(u16 word) {
    return turned(Heading::north, word);
}

/// One of the four texts that begin at `first`.
constexpr Text pick_one_of_four(World& world, Text first) {
    return nth_after(first, get_random(world) % text_group_size);
}

/// A cell of the square of `size` cells a side at (0, 0). Draws that fall outside it are halved, so
/// a band across the middle comes up three times as often.
Cell pick_cell_in_square(World& world, int size);

/// Any face, whether or not somebody already has it.
FaceWord pick_face_word(World& world);

} // namespace brackmoor
