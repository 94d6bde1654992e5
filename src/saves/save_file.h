// The file of a saved game:
//
//     the build's banner | three flag bytes a map cell | the state block | the checksum, twice
#pragma once

#include "saves/state_block.h"

#include <string>
#include <string_view>

namespace brackmoor {

class File;

/// Slots count from 0, the digits that the player sees from 1.
constexpr char digit_of_slot(int slot) {
    return static_cast<char>('1' + slot);
}

std::string save_file_name(int slot);

using ChecksumWords = std::array<u8, 4>;

/// A word, twice: the exclusive-or of all bytes in its low byte, their sum in its high one.
ChecksumWords checksum_words(Bytes content);

std::vector<u8> make_save_file(std::string_view banner, const SavedGame& game);

/// The game in `file`; whatever a saved game does not hold stays as it is in `game`. Throws
/// `SaveRefused`, or pc::DosError if the file cannot be read or is cut short.
SavedGame read_saved_game(File& file, std::string_view banner, SavedGame game);

} // namespace brackmoor
