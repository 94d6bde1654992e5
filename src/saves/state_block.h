// All of a saved game but its map, as a block of bytes.
#pragma once

#include "saves/saved_game.h"

#include <vector>

namespace brackmoor {

/// Why a file is no saved game that this program can load.
enum class SaveFault : u8 { bad_data, corrupted, other_version };

struct SaveRefused {
    SaveFault fault;
};

class Archive;

/// The one list of the block's fields.
void list_fields(Archive& archive, SavedGame& game, u32& layout_marker);

std::size_t state_block_size();
std::vector<u8> write_state_block(SavedGame game);

/// `block` is `state_block_size()` bytes long. Throws `SaveRefused`, with `game` partly
/// overwritten, if it has another layout or holds anything that the game could not safely play on
/// from.
void read_state_block(Bytes block, SavedGame& game);

} // namespace brackmoor
