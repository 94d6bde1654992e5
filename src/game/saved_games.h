// Saving to and loading from the six slots, as the player sees it. The city stands still meanwhile.
#pragma once

#include "orders/main_loop.h"

#include <string_view>

namespace brackmoor {

class TextWindow;
struct SavedGame;

class SavedGames final : public SaveSlots {
public:
    SavedGames(Ui& ui, std::string_view title_banner) : ui_(ui), title_banner_(title_banner) {}

    void select_save_slot(int slot) override { save_slot_ = slot; }
    void save_game() override;
    void load_game() override;

private:
    using Work = void (SavedGames::*)(TextWindow&);

    void run_in_progress_window(std::string_view heading, Work work);
    void write_save_file(TextWindow& window);
    void load_save_file(TextWindow& window);
    void verify_save_file();
    SavedGame read_save_file(TextWindow& window);

    Ui& ui_;
    std::string_view title_banner_;
    int save_slot_ = 0;
};

} // namespace brackmoor
