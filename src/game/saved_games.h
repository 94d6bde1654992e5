// Saving to and loading from the six slots.
#pragma once

#include "orders/main_loop.h"

#include <string_view>

namespace brackmoor {

class SavedGames final : public SaveSlots {
public:
    SavedGames(Ui& /*ui*/, std::string_view /*title_banner*/) {}

    void select_save_slot(int /*slot*/) override {}
    void save_game() override {}
    void load_game() override {}
};

} // namespace brackmoor
