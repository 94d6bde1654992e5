// What the fuzz targets share: reading an input, and playing the real game as it says.
#pragma once

#include "support/player.h"

namespace brackmoor {

/// An input that has run out gives zeros.
class FuzzInput {
public:
    explicit FuzzInput(Bytes bytes) : bytes_(bytes) {}

    bool empty() const { return bytes_.empty(); }
    u8 byte();
    /// Takes as many bytes as `count` needs.
    int below(std::size_t count);

private:
    Bytes bytes_;
};

Build choose_build(FuzzInput& input);

/// Clicks, keys and waits, to the end of the input.
void play_on(Player& player, FuzzInput& input);

/// Throws if the keys that leave screens and the program do not get the player out.
void expect_a_way_out(Player& player);

} // namespace brackmoor
