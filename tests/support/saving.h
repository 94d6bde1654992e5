// Saved games for tests: the clicks that save and load, and the means to tamper with a file.
#pragma once

#include "saves/save_file.h"
#include "support/player.h"

namespace brackmoor {

/// From any menu of the panel. Both leave the progress window open.
inline void use_slot(Player& player, MenuItem menu, int slot, MenuItem order) {
    player.select(player.world().selected_officer);
    player.choose(MenuItem::select_officer_menu);
    player.choose(menu);
    player.choose(nth_after(MenuItem::first_save_slot, slot));
    player.choose(order);
}

inline void save_to_slot(Player& player, int slot = 0) {
    use_slot(player, MenuItem::save_game_menu, slot, MenuItem::save_game);
}

inline void load_from_slot(Player& player, int slot = 0) {
    use_slot(player, MenuItem::load_game_menu, slot, MenuItem::load_game);
}

inline std::string as_text(Bytes bytes) {
    return {bytes.begin(), bytes.end()};
}

/// Makes the checksum of a file that was changed right again.
inline void repair_checksum(std::string& file) {
    const auto words = file.end() - sizeof(ChecksumWords);
    std::ranges::copy(checksum_words(std::vector<u8>(file.begin(), words)), words);
}

} // namespace brackmoor
